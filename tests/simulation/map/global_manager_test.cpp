// The map's shared services: a monk's bed bonus, the visitor kinds, the map found again
// by name, and the camera's glide onto a map object.
#include <string>

#include "engine/camera.h"
#include "frame/save/room_equipment.h"
#include "map_fixture.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/equipment_template.h"

namespace {

class MapServices : public MapTest {
 protected:
  static GlobalManager& Global() { return GlobalManager::instance(); }
};

TEST_F(MapServices, AMonksBedBonusComesFromItsOwnBed) {
  // The template id is built from room, then two digits of slot, then two digits of level: room 4,
  // bed 3, level 2 gives 40302, and room 12, bed 3, level 3 gives 120303. Different levels in the
  // two rooms keep a mixed-up room from passing.
  RoomEquipment(4)->at(3).unlockSecondaryNum = 2;
  RoomEquipment(12)->at(3).unlockSecondaryNum = 3;
  RoomEquipment(12)->at(5).unlockSecondaryNum = 0;
  EXPECT_EQ(Global().GetMonkBuffValue(3), EquipmentTemplate::Tem(40302)->value);
  EXPECT_EQ(Global().GetMonkBuffValue(13), EquipmentTemplate::Tem(120303)->value) << "retainer 13 sleeps in room 12, bed 3";
  // Two ways of having no bonus, both answered with 0: ids 0 and 19 belong to no bed and log an
  // error, while 5 and 15 have a bed at level 0 and log nothing.
  for (const int refused : {0, 19, 5, 15}) EXPECT_EQ(Global().GetMonkBuffValue(refused), 0) << refused;
  EXPECT_EQ(log.Errors().size(), 2u) << "only ids with no bed at all are faults; a bed not bought yet is a normal state";
}

TEST_F(MapServices, VisitorKindsAreDrawnFromTheUnlockedOnes) {
  Save().SetUnlockCustomers(std::vector<std::string>{"1", "2", "5"});
  EXPECT_TRUE(Global().IsUnLock_Customer("5"));
  EXPECT_FALSE(Global().IsUnLock_Customer("3"));
  // Picks the last index of the range, whose end is exclusive, so the draw is fixed: three kinds
  // give index 2, "5", and the remade list of two gives index 1, "2".
  MapRandom::Int = [](int, int end) { return end - 1; };
  EXPECT_EQ(Global().GetRandomCustomeId(), "5");
  Save().SetUnlockCustomers(std::vector<std::string>{});
  EXPECT_EQ(Global().GetRandomCustomeId(), "2") << "an empty list is made again as the first two kinds";
}

TEST_F(MapServices, AGuestRoomsBedIsAskedOfItsOwnFlag) {
  Global().isRoom3BedIsWorking = true;
  EXPECT_TRUE(Global().GetIsRoomBedWorkingById(3));
  EXPECT_FALSE(Global().GetIsRoomBedWorkingById(2));
  EXPECT_FALSE(Global().GetIsRoomBedWorkingById(5));
}

TEST_F(MapServices, TheMapIsFoundAgainByNameOnceTheCachedOneIsGone) {
  engine::GameObject* first = engine::World::CreateObject("GameMap");
  GameMap* map = first->AddComponent<GameMap>();
  EXPECT_EQ(Global().GameMap(), map);
  engine::World::Destroy(first);
  harness.Frames(1);
  EXPECT_EQ(Global().GameMap(), nullptr);
  GameMap* second = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
  // Emptying the cached handle makes the lookup start from the name, which the second object
  // shares with the destroyed one.
  Global().mGamemap = {};
  EXPECT_EQ(Global().GameMap(), second);
}

class LookAtModel : public MapServices {
 protected:
  void SetUp() override {
    MapServices::SetUp();
    ctrl = MapCameraInRig().AddComponent<CameraCtrl>();
    ctrl->left = -11, ctrl->right = 5, ctrl->down = -4, ctrl->up = 7;
    harness.Frames(1);
  }
  engine::GameObject* At(engine::Vector3 where) {
    engine::GameObject* target = engine::World::CreateObject("Hall");
    target->transform().setPosition(where);
    return target;
  }
  engine::Vector3 CameraAt() const { return ctrl->transform().position(); }

  CameraCtrl* ctrl = nullptr;
};

TEST_F(LookAtModel, TheCameraGlidesOntoTheObjectWithinItsRanges) {
  // The goal is object plus offset, held to the limits given to ctrl, while z stays at the rig's
  // -20. Second row: y is 10 + 2 = 12, cut to 7, x goes from -20 to -11, and size 11 is cut to
  // 8.5; in the third, size 2 is raised to 4.
  const struct {
    engine::Vector3 object, offset;
    float size;
    engine::Vector3 camera;
    float zoom;
  } cases[] = {
      {{1, 2, 2}, {0, 2, 0}, 8, {1, 4, -20}, 8},
      {{-20, 10, 10}, {0, 2, 0}, 11, {-11, 7, -20}, 8.5f},
      {{9, -9, -9}, {0, 0, 0}, 2, {5, -4, -20}, 4},
  };
  for (const auto& c : cases) {
    Global().LootAtTheModel(At(c.object), c.offset, c.size);
    EXPECT_EQ(ctrl->curSize, c.zoom);
    harness.Seconds(0.25f);
    // The cases follow one another without a reset, so x runs 0, 1, -11, 5; each goal differs from
    // the last, which lets this check tell a glide from a jump.
    EXPECT_NE(CameraAt().x, c.camera.x) << "half-way";
    harness.Seconds(0.3f);
    EXPECT_NEAR(CameraAt().x, c.camera.x, 1e-4);
    EXPECT_NEAR(CameraAt().y, c.camera.y, 1e-4);
    EXPECT_NEAR(CameraAt().z, c.camera.z, 1e-4) << "on the rig's plane";
  }
  Global().LootAtTheModel(nullptr, {}, 4);
  EXPECT_EQ(ctrl->curSize, 4) << "nothing to look at";
}

TEST_F(LookAtModel, AGivenCameraGlidesInItsRigAndSaysWhenItIsThere) {
  engine::GameObject* rig = engine::World::CreateObject("BegRig");
  // The rig's offset puts the spot at world x 1003 while the camera must end at local x 3, so a
  // goal taken in the wrong space would fail.
  rig->transform().setPosition({1000, 0, -20});
  engine::GameObject* object = engine::World::CreateObject("BegCamera", rig);
  auto* camera = object->AddComponent<engine::Camera>();
  auto* own = object->AddComponent<CameraCtrl>();
  harness.Frames(1);
  engine::GameObject* spot = engine::World::CreateObject("Spot", rig);
  spot->transform().setLocalPosition({3, 1, 5});
  bool arrived = false;
  Global().LootAtTheModel(spot, {0, 0.5f, 0}, 5, camera, [&] { arrived = true; });
  harness.Seconds(0.6f);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(object->transform().localPosition().x, 3, 1e-4);
  EXPECT_NEAR(object->transform().localPosition().y, 1.5f, 1e-4);
  EXPECT_EQ(own->curSize, 5);
  EXPECT_EQ(ctrl->curSize, 6) << "the map camera is left alone";
}

}  // namespace
