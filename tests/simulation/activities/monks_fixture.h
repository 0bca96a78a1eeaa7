#pragma once
// A fresh game for the monks' work: monks added by number, beds bought, items held, and
// rewarded videos whose outcome the test chooses.
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/time.h"
#include "engine/ui/sprite.h"
#include "frame/currency/coin_manager.h"
#include "frame/items/item_manager.h"
#include "frame/save/monk_data.h"
#include "frame/save/room_equipment.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/native_library.h"
#include "platform/marketing/recording_marketing_library.h"
#include "platform/native/desktop_native_library.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/item_template.h"
#include "tests/platform/support/rewarded_videos.h"
#include "tests/simulation/map/map_fixture.h"

class MonksTest : public MapTest {
 protected:
  using Outcome = DesktopNativeLibrary::VideoOutcome;

  void SetUp() override {
    MapTest::SetUp();
    videos = std::make_unique<RewardedVideos>();
    video = videos->video;
    marketing = videos->marketing;
  }
  void TearDown() override {
    videos.reset();
    MapTest::TearDown();
  }

  // The shipped temple scene, started as the game starts it (its gate sets the map up).
  GameMap* LoadTempleScene() {
    CopyShippedScene();
    engine::Screen::SetSize(1080, 1920);
    if (!engine::World::LoadSceneNow("GameScene")) return nullptr;
    harness.Frames(2);
    return GlobalManager::instance().GameMap();
  }
  // Taps the screen where the main camera shows `object`.
  void TapOn(const engine::GameObject& object) {
    const engine::Vector3 at = engine::Camera::MainCamera()->WorldToScreenPoint(object.transform().position());
    harness.TapAt({at.x, at.y});
  }

  // Monk `id` at index `id` (the list padded with placeholders), free, quality 1.
  static MonkData& AddMonk(int id, int att1 = 1, int att2 = 1, int att3 = 1) {
    std::vector<MonkData>& monks = Save().MonkDatas();
    while (static_cast<int>(monks.size()) < id) monks.emplace_back();
    if (static_cast<int>(monks.size()) == id) monks.emplace_back(std::to_string(id), id > 10 ? 2 : 1);
    MonkData& monk = monks[static_cast<size_t>(id)];
    monk.att1 = att1, monk.att2 = att2, monk.att3 = att3, monk.quality = 1, monk.state = MonkData::kFree;
    return monk;
  }
  static MonkData& Monk(int id) { return Save().MonkDatas()[static_cast<size_t>(id)]; }
  // The monk's own bed bought to `level` (1: 10 %, 2: 30 %, 3: 50 % less rest).
  static void Bed(int monkId, int level) {
    const int room = monkId <= 10 ? 4 : 12;
    RoomEquipment(room)->at(static_cast<size_t>(monkId <= 10 ? monkId : monkId - 10)).unlockSecondaryNum = level;
  }
  static void Hold(const std::string& id, int count) { ItemManager::instance().AddItem(id, count, true, GetItemSourceType::other); }
  static int Held(const std::string& id) { return ItemManager::instance().GetItemNum(id); }
  static std::string Coins() { return UserDataManager::instance().Coins().GetValue(); }
  std::string LastToast() const { return ui.LastToast(); }
  static std::string Text(std::string_view key) { return Localization::Get(key); }
  static std::string Text(std::string_view key, const std::vector<std::string>& arguments) {
    return Localization::Format(Localization::Get(key), arguments);
  }
  // Lets the countdown pass run `seconds` in one frame, on a map object made at the first.
  void Pass(float seconds) {
    if (!countdownMap_) countdownMap_ = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
    engine::Time::BeginFrame(seconds);
    countdownMap_->FlushAllCD();
  }

  std::unique_ptr<RewardedVideos> videos;
  DesktopNativeLibrary* video = nullptr;
  RecordingMarketingLibrary* marketing = nullptr;

 private:
  GameMap* countdownMap_ = nullptr;
};
