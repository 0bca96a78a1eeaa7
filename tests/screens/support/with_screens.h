#pragma once
// A rules' fixture with the real screens over it: the screens' types registered, and so
// their interface installed in place of the recording stand-in; stand-ins for the panels
// of screens that come later; the toasts' record empty. The monks' fixture adds helpers
// that find and press what the screens show.
#include <fstream>
#include <string>

#include "engine/ui/button.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/register_types.h"
#include "tests/simulation/activities/monks_fixture.h"
#include "tests/simulation/map/map_fixture.h"

// A panel of a screen that comes later, standing in under its class name; it covers the
// whole screen, so taps land on it.
template <int N>
class StandInPanel : public PanelOf<PanelData> {};

template <class Rules>
class WithScreens : public Rules {
 protected:
  static constexpr const char* kStandIns[] = {"UIFormPanel", "UIGameGuidePanel", "UISaveMonkPanel", "UIBegPanel"};

  void SetUp() override {
    Rules::SetUp();
    for (const char* name : kStandIns)
      std::ofstream(this->ResourceRoot() / "UI/Prefab" / (std::string(name) + ".json"))
          << R"({"name": ")" << name << R"(", "components": [{"type": "RectTransform", "stretch": true}],
                "children": [{"name": "Cover", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"}]}]})";
    RegisterScreensTypes();
    RegisterStandIns<0, 1, 2, 3>();
    UITipsPanel::ClearShown();
  }

  static bool PanelOpen(const std::string& name) { return PanelManager::instance().Get(name) != nullptr; }

 private:
  template <int... N>
  static void RegisterStandIns() {
    (PanelManager::Register<StandInPanel<N>>(kStandIns[N]), ...);
  }
};

using ScreensMapTest = WithScreens<MapTest>;

// The monks' work screens over the shipped temple scene.
class MonkScreensTest : public WithScreens<MonksTest> {
 protected:
  // The scene as the game starts it, with the loading screens, which would cover the world
  // until the tutorial's first step, closed.
  GameMap* LoadTempleScene() {
    if (!MonksTest::LoadTempleScene()) return nullptr;
    for (const char* loading : {"UILoadingBeforePanel", "UILoadingPanel"}) PanelManager::instance().Close(loading);
    harness.Frames(1);
    return GlobalManager::instance().GameMap();
  }
  template <class P>
  static P* Showing() { return PanelManager::instance().Get<P>(); }
  static std::string LastToast() { return UITipsPanel::Shown().empty() ? "" : UITipsPanel::Shown().back(); }
  // Presses a panel's button and lets a video run out.
  void Press(Panel& panel, const std::string& path) {
    auto* button = panel.Control<engine::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    button->Press();
    harness.Seconds(0.5f);
  }
};
