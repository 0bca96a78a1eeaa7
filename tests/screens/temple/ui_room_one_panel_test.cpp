// The room screen shows the coins and incense and leads back to the map.
#include "engine/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "screens/temple/ui_room_one_panel.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

class RoomScreen : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    mapObject->AddComponent<GameMap>()->MyCameraMgr = (cameras = mapObject->AddComponent<CameraMgr>())->handle<CameraMgr>();
    cameras->mMainCamera = Camera("MapCamera")->handle<engine::Camera>();
    cameras->mRoomCamera.resize(14);
    cameras->mRoomCamera[5] = Camera("HallCamera")->handle<engine::Camera>();
    PanelManager::instance().Open("UIMainPanel");
    harness.Frames(1);
  }
  engine::Camera* Camera(const char* name) {
    auto* c = engine::World::CreateObject(name)->AddComponent<engine::Camera>();
    c->setMain(true);
    return c;
  }
  static std::string Shown(const char* path) {
    return PanelManager::instance().Get<UIRoomOnePanel>()->Control<engine::Text>(path)->text();
  }

  CameraMgr* cameras = nullptr;
};

TEST_F(RoomScreen, ShowsTheCoinsInWholeDigitsAndTheIncense) {
  UserDataManager::TotalCoin = BigDecimal("12345.67");
  Save().SetStar(42);
  cameras->TurnToRoom(5, false);
  EXPECT_EQ(Shown("Offset/Top/Coin/Num"), "12345");
  EXPECT_EQ(Shown("Offset/Top/Star/Num"), "42");
  UserDataManager::TotalCoin = BigDecimal("99000");
  EventMgr::Notify(EventUtil::onCoinChanged);
  EXPECT_EQ(Shown("Offset/Top/Coin/Num"), "99000") << "redrawn when the coins change";
}

TEST_F(RoomScreen, ReturnLeadsBackToTheMapAndItsMainScreen) {
  cameras->TurnToRoom(5, false);
  PanelManager::instance().Get<UIRoomOnePanel>()->Control<engine::Button>("Offset/Bot/BtnReturn")->Press();
  harness.Frames(1);
  EXPECT_FALSE(PanelOpen("UIRoomOnePanel"));
  EXPECT_EQ(engine::Camera::MainCamera(), cameras->mMainCamera.get());
  EXPECT_TRUE(PanelManager::instance().Get("UIMainPanel")->isShown());
  EXPECT_EQ(GlobalManager::instance().BeInRoomNow, 0);
  EventMgr::Notify(EventUtil::onCoinChanged);  // the closed screen no longer listens
}

}  // namespace
