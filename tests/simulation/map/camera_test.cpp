// The map camera's pan and zoom as fingers drive it, and the switch between the map's
// camera and the room views.
#include <string>
#include <vector>

#include "engine/camera.h"
#include "frame/events/event_util.h"
#include "map_fixture.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

// Drives a CameraCtrl with simulated touches and reads the outcome from its local position, its
// camera's size and the shared IsDragCamera flag. SetUp adds the controller to the object that
// already holds the map's camera, then lets one frame pass, so each test begins with a controller
// that has lived through a frame.
class CameraControl : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::GameObject& object = MapCameraInRig();
    camera = object.GetComponent<engine::Camera>();
    ctrl = object.AddComponent<CameraCtrl>();
    harness.Frames(1);
  }
  // Positions are local to the rig, so z 0 leaves the depth to the parent.
  void Place(float x, float y) { ctrl->transform().setLocalPosition({x, y, 0}); }
  engine::Vector3 At() const { return ctrl->transform().localPosition(); }
  // One move of the finger by (dx, dy) screen pixels, y up.
  void Move(float dx, float dy) { harness.Drag(540, 960, 540 + dx, 960 - dy, 1); }

  engine::Camera* camera = nullptr;
  CameraCtrl* ctrl = nullptr;
};

TEST_F(CameraControl, StartsAtItsStartSizeAndKeepsSizesInItsZoomRange) {
  EXPECT_EQ(camera->orthographicSize(), 6);
  // The asked sizes lie above, below and inside the range: 11 is cut to 8.5, 2 is raised to 4 and
  // 5 passes unchanged.
  const struct {
    float asked, given;
  } sizes[] = {{11, 8.5f}, {2, 4}, {5, 5}};
  for (const auto& size : sizes) {
    ctrl->SetOrthographicSize(size.asked);
    EXPECT_EQ(ctrl->curSize, size.given);
    EXPECT_EQ(camera->orthographicSize(), size.given);
  }
}

TEST_F(CameraControl, APanStaysInsideTheRangeEachAxisOnItsOwn) {
  // One move of 200 px aims 0.5 units away (speed -0.0025): x bounds are inclusive, the
  // lower y bound exclusive, the upper inclusive.
  struct Case {
    const char* what;
    float fromX, fromY, dx, dy;
    bool xMoves, yMoves;
  } cases[] = {
      {"to x -2", -1.5f, 0, 200, 0, true, false},
      {"beyond x -2", -1.5f, 0, 204, 0, false, false},
      {"to x 4", 3.5f, 0, -200, 0, true, false},
      {"to y -1.5", 0, -1, 0, 200, false, false},
      {"to y 2", 0, 1.5f, 0, -200, false, true},
      {"beyond x 4, inside y", 3.9f, 0, -200, -200, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets its own start, so none depends on where the previous move ended.
    Place(c.fromX, c.fromY);
    Move(c.dx, c.dy);
    // A move out of range is dropped, not cut to the bound. From x -1.5, 204 px aim at -2.01 and x
    // must stay exactly -1.5; stopping at -2 would count as moved.
    EXPECT_EQ(At().x != c.fromX, c.xMoves);
    EXPECT_EQ(At().y != c.fromY, c.yMoves);
  }
}

TEST_F(CameraControl, AMoveOfMoreThanTenPixelsInAFrameIsADrag) {
  // The limit is strict: 10 px still counts as a tap, though it pans x by -0.025, and 11 px is a
  // drag.
  Move(10, 0);
  EXPECT_FALSE(UserDataManager::IsDragCamera) << "a slow finger still taps when lifted";
  EXPECT_NE(At().x, 0) << "and pans all the same";
  Move(11, 0);
  EXPECT_TRUE(UserDataManager::IsDragCamera);
  harness.TapAt({540, 960});
  EXPECT_FALSE(UserDataManager::IsDragCamera) << "the next touch clears it";
}

TEST_F(CameraControl, APinchZoomsAndAlwaysBlocksTheTap) {
  harness.PinchAt({540, 960}, 2, 0.5f);  // spreading the fingers zooms in
  EXPECT_LT(camera->orthographicSize(), 6);
  EXPECT_TRUE(UserDataManager::IsDragCamera);

  ctrl->SetOrthographicSize(6);
  // This tap clears the flag left by the first pinch; without it the last check would hold
  // whatever the second pinch did.
  harness.TapAt({540, 960});
  harness.PinchAt({540, 1910}, 2, 0.5f);  // above 99 % of the height
  EXPECT_EQ(camera->orthographicSize(), 6) << "a pinch at the edge does not zoom";
  EXPECT_TRUE(UserDataManager::IsDragCamera) << "but it still blocks the tap";
}

TEST_F(CameraControl, TheSizeGoesToItsOwnCamera) {
  engine::GameObject* other = engine::World::CreateObject("RoomCamera");
  auto* roomCamera = other->AddComponent<engine::Camera>();
  auto* roomCtrl = other->AddComponent<CameraCtrl>();
  harness.Frames(1);
  // 5 is inside the zoom range and differs from the map camera's 6, so a write to the wrong camera
  // would show.
  roomCtrl->SetOrthographicSize(5);
  EXPECT_EQ(roomCamera->orthographicSize(), 5);
  EXPECT_EQ(camera->orthographicSize(), 6) << "the map camera keeps its own";
}

// Builds a map with a camera manager, one map camera and eight room cameras, and records what a
// switch of view causes: screens in ui, plain events in notes and redrawn rooms in redrawn.
class RoomViews : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    map = mapObject->AddComponent<GameMap>();
    cameras = mapObject->AddComponent<CameraMgr>();
    map->MyCameraMgr = cameras->handle<CameraMgr>();
    cameras->mMainCamera = Camera("MapCamera")->handle<engine::Camera>();
    // The list is indexed by room id, 0 to 13. Ids left out of the loop below, such as 0 and 3,
    // keep an empty handle.
    cameras->mRoomCamera.resize(14);
    for (int room : {1, 4, 5, 6, 7, 8, 10, 12})
      cameras->mRoomCamera[static_cast<size_t>(room)] = Camera("Room" + std::to_string(room))->handle<engine::Camera>();
    harness.Frames(1);
    notes.Listen<EventUtil::onFlushRoomHud, EventUtil::onFlushMuyuState>();
    // This event carries the room id, so it has its own listener and does not appear in
    // notes.raised.
    EventMgr::Register(EventUtil::onEquipmentsChange, this, &RoomViews::NoteRoom);
  }
  engine::Camera* Camera(const std::string& name) {
    auto* c = engine::World::CreateObject(name)->AddComponent<engine::Camera>();
    // Every camera carries the main flag, so MainCamera() is expected to follow whichever one is
    // switched on.
    c->setMain(true);
    return c;
  }
  void NoteRoom(int room) { redrawn.push_back(room); }
  bool On(int room) const {
    // Room 0 stands for the map's camera; a room without a camera counts as off.
    const engine::Camera* c = room == 0 ? cameras->mMainCamera.get() : cameras->RoomCamera(room);
    return c && c->gameObject().activeSelf();
  }

  GameMap* map = nullptr;
  CameraMgr* cameras = nullptr;
  EventNotes notes;
  std::vector<int> redrawn;
};

TEST_F(RoomViews, ARoomsViewReplacesTheMapAndItsScreenTheMainScreen) {
  EXPECT_TRUE(On(0));
  EXPECT_FALSE(On(1)) << "the room cameras start off";
  struct Case {
    int room;
    ScreenRequest screen;
    bool redraws;
    std::vector<int> events;
  } cases[] = {
      {1, to_open::RoomOne{1}, true, {}},
      {4, to_open::RoomOne{4}, true, {EventUtil::onFlushRoomHud}},
      {5, to_open::RoomOne{5}, true, {EventUtil::onFlushMuyuState}},
      {6, to_open::Farm{false}, true, {}},
      {8, to_open::Studio{}, true, {}},
      {10, to_open::Beg{}, false, {}},
      {12, to_open::RoomOne{12}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    redrawn.clear();
    notes.raised.clear();
    ui.opened.clear();
    ui.mainShown.clear();
    cameras->TurnToRoom(c.room, false);
    EXPECT_FALSE(On(0));
    EXPECT_TRUE(On(c.room));
    EXPECT_EQ(engine::Camera::MainCamera(), cameras->RoomCamera(c.room));
    EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{c.screen});
    EXPECT_EQ(ui.mainShown, std::vector<bool>{false});
    EXPECT_EQ(GlobalManager::instance().BeInRoomNow, c.room);
    EXPECT_EQ(redrawn, c.redraws ? std::vector<int>{c.room} : std::vector<int>{});
    EXPECT_EQ(notes.raised, c.events);

    cameras->RoomReturn();
    EXPECT_TRUE(On(0));
    EXPECT_FALSE(On(c.room));
    // The list was not cleared after entering, so it holds the hiding on entry and the showing on
    // return.
    EXPECT_EQ(ui.mainShown, (std::vector<bool>{false, true}));
    EXPECT_EQ(GlobalManager::instance().BeInRoomNow, 0);
  }
}

TEST_F(RoomViews, ARoomWithoutACameraLeavesTheMapAsItIs) {
  // An empty slot, the unused index 0, the first id past the 14 slots and a negative id are each
  // refused with one logged error, which makes the four counted below.
  for (const int room : {3, 0, 14, -1}) {
    cameras->TurnToRoom(room, false);
    EXPECT_TRUE(On(0)) << room;
    EXPECT_EQ(GlobalManager::instance().BeInRoomNow, 0);
  }
  EXPECT_TRUE(ui.mainShown.empty()) << "the main screen stays";
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_TRUE(redrawn.empty());
  EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(RoomViews, TheFarmScreenLearnsWhetherATaskSentThePlayer) {
  cameras->TurnToRoom(6, true);
  EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{to_open::Farm{true}});
}

}  // namespace
