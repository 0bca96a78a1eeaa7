/*
 * Tests raise a guide event or open a step directly by key, then read back which step the panel
 * shows. Set-up must run first, since it puts the panel's files and type in place.
 */
#pragma once
// The map's fresh game with the real tutorial panels in place of its stand-in, the
// figures the panel shows, the triggers listened to, and the timers running.
#include <filesystem>
#include <memory>

#include "screens/monks/ui_game_guide_panel.h"
#include "simulation/activities/guide/guide_manager.h"
#include "tests/screens/support/with_screens.h"

class GuideTest : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    const std::filesystem::path assets = std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets";
    std::filesystem::copy_file(assets / "UI/Prefab/UIGameGuidePanel.json",
                               ResourceRoot() / "UI/Prefab/UIGameGuidePanel.json",
                               std::filesystem::copy_options::overwrite_existing);
    for (const char* folder : {"Prefabs", "Skeletons", "Figures"})
      std::filesystem::copy(assets / folder, ResourceRoot() / folder, std::filesystem::copy_options::recursive);
    PanelManager::Register<UIGameGuidePanel>("UIGameGuidePanel");
    RunTimers();
    GuideManager::instance().RegisterEvent();
  }

  static UIGameGuidePanel* Step() { return PanelManager::instance().Get<UIGameGuidePanel>(); }
  // Gives 0 when no tutorial panel is open.
  static int StepKey() { return Step() ? Step()->key() : 0; }
  static void Open(int key) {
    auto data = std::make_shared<UIGameGuidePanelData>();
    data->guideKey = key;
    PanelManager::instance().Open<UIGameGuidePanel>(5, data);
  }
  static void Trigger(int type) { EventMgr::Notify(EventUtil::onGuideTriggered, type); }
};
