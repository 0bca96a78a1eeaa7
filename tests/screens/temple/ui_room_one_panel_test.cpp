// The room screen shows the coins and incense, leads back to the map, shows the buttons
// of its room, hides the shop and return while a piece is being placed, and puts the
// tutorial's coin button over the first coin pickup.
#include "engine/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "screens/hud/hud_anchor.h"
#include "screens/temple/ui_room_one_panel.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Drives the room panel from outside: a test turns the camera manager to a room, then reads
// controls of the open UIRoomOnePanel by their layout path, presses a button or raises an event,
// and checks what changed. SetUp must build the map, its camera manager and all room cameras
// before a test calls TurnToRoom, because the rooms are reached through those cameras. The lookups
// ask PanelManager each time instead of keeping a panel, so they need the room screen to be open.
// After a press that closes the screen, a frame is run before the result is read.
class RoomScreen : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    // Creates the camera manager and links it in one step: the map receives a handle, while the
    // fixture keeps the raw pointer that the tests steer with.
    mapObject->AddComponent<GameMap>()->MyCameraMgr = (cameras = mapObject->AddComponent<CameraMgr>())->handle<CameraMgr>();
    cameras->mMainCamera = Camera("MapCamera")->handle<engine::Camera>();
    // Fourteen entries let the room number, 1 to 13, serve as the index; entry 0 is never given a
    // camera.
    cameras->mRoomCamera.resize(14);
    for (int room = 1; room <= 13; ++room)
      cameras->mRoomCamera[static_cast<size_t>(room)] = Camera(("Room" + std::to_string(room) + "Camera").c_str())->handle<engine::Camera>();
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

  static bool Active(const char* path) { return PanelManager::instance().Get<UIRoomOnePanel>()->FindControl(path)->activeSelf(); }
  static UIRoomOnePanel* Screen() { return PanelManager::instance().Get<UIRoomOnePanel>(); }

  CameraMgr* cameras = nullptr;
};

TEST_F(RoomScreen, ShowsTheCoinsInWholeDigitsAndTheIncense) {
  // The fraction is cut off, not rounded: 12345.67 would round to 12346, but the screen has to
  // show 12345.
  UserDataManager::instance().SetCoins(BigDecimal("12345.67"));
  Save().SetStar(42);
  cameras->TurnToRoom(5, false);
  EXPECT_EQ(Shown("Offset/Top/Coin/Num"), "12345");
  EXPECT_EQ(Shown("Offset/Top/Star/Num"), "42");
  UserDataManager::instance().SetCoins(BigDecimal("99000"));
  // The event is raised by hand after the amount is set, so the check shows that the open screen
  // redraws on it without being entered again.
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

TEST_F(RoomScreen, EachRoomShowsItsOwnButtons) {
  // Room 4 with 129 and 130 stars pins the step at which the wake-all button appears. Room 12 with
  // 500 stars shows the monk button but not that one, so stars alone do not bring it out.
  const struct {
    int room, stars;
    bool monks, kitchen, wakeAll;
  } cases[] = {
      {4, 129, true, false, false}, {4, 130, true, false, true}, {12, 500, true, false, false},
      {7, 500, false, true, false}, {1, 500, false, false, false}, {2, 500, false, false, false},
      {13, 500, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    // The stars are set before the room is entered, so the buttons can be judged from them on
    // entry.
    Save().SetStar(c.stars);
    cameras->TurnToRoom(c.room, false);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Active("Offset/Bot/BtnReturn"));
    EXPECT_TRUE(Active("Offset/Bot/BtnGrowup"));
    EXPECT_EQ(Active("Offset/Bot/BtnMonk"), c.monks);
    EXPECT_EQ(Active("Offset/Bot/BtnKitchen"), c.kitchen);
    EXPECT_EQ(Active("Offset/Bot/BtnWakeUpAd"), c.wakeAll);
    // Leaving through the return button puts the next case back on the map, so that each row
    // enters its room afresh.
    Screen()->Control<engine::Button>("Offset/Bot/BtnReturn")->Press();
    harness.Frames(1);
  }
}

TEST_F(RoomScreen, WhileAPieceIsPlacedTheShopAndReturnButtonsAreHidden) {
  cameras->TurnToRoom(2, false);
  // The event's flag says whether placing begins (true) or ends (false). Both buttons have to come
  // back on false, so the screen must undo the hiding as well as do it.
  EventMgr::Notify(EventUtil::onOpenRoomEdit, true);
  EXPECT_FALSE(Active("Offset/Bot/BtnGrowup"));
  EXPECT_FALSE(Active("Offset/Bot/BtnReturn"));
  EventMgr::Notify(EventUtil::onOpenRoomEdit, false);
  EXPECT_TRUE(Active("Offset/Bot/BtnGrowup"));
  EXPECT_TRUE(Active("Offset/Bot/BtnReturn"));
}

TEST_F(RoomScreen, TheTutorialsCoinButtonGoesOverTheFirstCoinAndStaysWithoutOne) {
  GameMap* map = GlobalManager::instance().GameMap();
  // The entrance and its ParticleNode exist before the first onGuideMoney, but the node has no
  // children yet. That makes the first event the case of an empty list, and the coin added later
  // the case of a list with one.
  auto* entrance = engine::World::CreateObject("Entrance", &map->gameObject())->AddComponent<Entrance>();
  map->MyEntrance = entrance->handle<Entrance>();
  engine::GameObject* coins = engine::World::CreateObject("ParticleNode", &entrance->gameObject());
  // Seen from here, the coin placed later at (101.5, -2, -2) lies 1.5 to the right, 2 down and 18
  // ahead, so its point on the screen is off the centre.
  cameras->mRoomCamera[1]->transform().setPosition({100, 0, -20});
  cameras->TurnToRoom(1, false);
  engine::GameObject* button = Screen()->FindControl("BtnMoneyForGuide");
  EXPECT_FALSE(button->GetComponent<engine::Image>()->raycastTarget()) << "taps go through it to the coin";
  const engine::Vector3 before = button->transform().position();
  EventMgr::Notify(EventUtil::onGuideMoney);
  EXPECT_EQ(button->transform().position(), before) << "no coin lies yet";

  engine::GameObject* coin = engine::World::CreateObject("moneyEffect_0", coins);
  coin->transform().setPosition({101.5f, -2, -2});
  EventMgr::Notify(EventUtil::onGuideMoney);
  // The expected point comes from the same HudAnchor helper, so this pins which coin and which
  // camera are used rather than the projection itself. The check after it rules out a button that
  // merely never moved.
  EXPECT_EQ(button->transform().position(), HudAnchor::InterfacePoint(coin->transform(), cameras->mRoomCamera[1].get()));
  EXPECT_NE(button->transform().position(), before);
}

}  // namespace
