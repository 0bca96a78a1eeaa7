/*
 * SetUp builds on the map fixture, then overlays the real prefab files, registers the real panel
 * types and installs the scripted videos; only after that may a test open a panel. The helpers
 * work on the game's global save, item manager and panel manager, so tests arrange state, open a
 * screen, press its controls by path and read back toasts or holdings. TearDown releases the
 * videos before the base fixture goes, the reverse of SetUp.
 */
#pragma once
// A fresh game with the real screens of the kitchen, begging, farm store and monks,
// scripted rewarded videos, and helpers to seat monks at their index and fill the bag.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "frame/currency/coin_manager.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "screens/activities/beg/ui_beg_panel.h"
#include "screens/activities/farm_store/ui_form_panel.h"
#include "screens/monks/ui_save_monk_panel.h"
#include "tests/platform/support/rewarded_videos.h"
#include "tests/screens/support/with_screens.h"

class ActivityScreens : public ScreensMapTest {
 protected:
  using Outcome = DesktopNativeLibrary::VideoOutcome;

  void SetUp() override {
    ScreensMapTest::SetUp();
    // The map's tests stand these in; here the real screens are under test.
    const std::filesystem::path prefabs = std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets/UI/Prefab";
    // copy_file fails on an existing target by default, so overwriting must be allowed where the
    // base fixture has already placed a prefab.
    for (const char* name : {"UIFormPanel", "UISaveMonkPanel", "UIBegPanel"})
      std::filesystem::copy_file(prefabs / (std::string(name) + ".json"),
                                 ResourceRoot() / "UI/Prefab" / (std::string(name) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    PanelManager::Register<UIFormPanel>("UIFormPanel");
    PanelManager::Register<UISaveMonkPanel>("UISaveMonkPanel");
    PanelManager::Register<UIBegPanel>("UIBegPanel");
    videos = std::make_unique<RewardedVideos>();
    // Borrowed from videos, so it is usable only until TearDown resets that.
    video = videos->video;
  }
  void TearDown() override {
    videos.reset();
    ScreensMapTest::TearDown();
  }

  // Monks 1..n of the monk table, each at its index, free unless told.
  static std::vector<std::string> Monks(int n, int state = MonkData::kFree) {
    std::vector<MonkData>& monks = Save().MonkDatas();
    // Drops the seated monks and leaves a blank entry at index 0, so monk "3" sits at index 3 and
    // Monks(3) makes four entries.
    monks.assign(1, MonkData{});
    std::vector<std::string> ids;
    for (int i = 1; i <= n; ++i) {
      monks.push_back(MonkData(std::to_string(i), i <= 10 ? 1 : 2));
      monks.back().state = state;
      ids.push_back(std::to_string(i));
    }
    return ids;
  }
  static void Give(const std::string& id, int count) {
    ItemManager::instance().AddItem(id, count, true, GetItemSourceType::other);
  }
  static int Held(const std::string& id) { return ItemManager::instance().GetItemNum(id); }
  template <class T>
  static T* Open(std::shared_ptr<PanelData> data = nullptr) {
    return PanelManager::instance().Open<T>(PanelLayer::Common, std::move(data));
  }
  static void Press(Panel& panel, const std::string& path) {
    // A path that finds no button is silently skipped, so a mistyped one shows up only in a later
    // expectation.
    if (auto* button = panel.Control<engine::Button>(path)) button->Press();
  }
  static bool Shown(Panel& panel, const std::string& path) {
    engine::GameObject* part = panel.FindControl(path);
    return part && part->activeInHierarchy();
  }
  static std::vector<std::string> Toasts() {
    return std::vector<std::string>(UITipsPanel::Shown().begin(), UITipsPanel::Shown().end());
  }
  // Compares localized text, so keys sharing a text look alike, and an earlier toast still listed
  // also matches.
  static bool Toasted(const std::string& key) {
    const std::string text = Localization::Get(key);
    for (const std::string& shown : UITipsPanel::Shown())
      if (shown == text) return true;
    return false;
  }

  std::unique_ptr<RewardedVideos> videos;
  DesktopNativeLibrary* video = nullptr;
  EventNotes notes;
};
