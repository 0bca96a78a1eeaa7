// The shipped temple scene in the real game: what the map's code looks up by name or
// layer is there, every camera keeps to its own place, and moving the camera onto an
// area or a look-at point brings it on screen.
#include <set>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room_with_play.h"
#include "tables/equipment_template.h"
#include "tables/map_names.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

namespace layer = map_names::layer;
// The portrait screen the scene is loaded with. Reach takes its aspect ratio and the look-at test
// its pixel limits from the same numbers, so all three change together.
constexpr int kScreenW = 1080, kScreenH = 1920;

// An upright rectangle in world units with y up, used for tap areas, camera views and drawings
// alike.
struct Rect {
  float left, bottom, right, top;
  // The comparisons are strict, so rectangles that merely share an edge do not overlap.
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Where a collider can be hit, seen along the cameras' +z.
Rect Footprint(const engine::BoxCollider& box) {
  // Only the world position is added to the box's own center and size. Scale and rotation do not
  // enter, so the result holds for boxes that have neither.
  const engine::Vector3 at = box.gameObject().transform().position() + box.center();
  const engine::Vector3 half = box.size() * 0.5f;
  return {at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
}

// All that a camera can show anywhere in its pan range at its largest size.
Rect Reach(const CameraCtrl& ctrl) {
  const engine::GameObject* rig = ctrl.gameObject().parent();
  // The pan limits are local to the rig, so its world position is added to them; a camera without
  // a parent is taken to pan around the world's origin.
  const engine::Vector3 origin = rig ? rig->transform().position() : engine::Vector3{};
  // The orthographic size is half the view's height. A size of 8 gives a half width of 8 * 1080 /
  // 1920 = 4.5. Multiplying first keeps the sum in floating point, as 1080 / 1920 in integers
  // would be 0.
  const float halfH = ctrl.sizeMax, halfW = ctrl.sizeMax * kScreenW / kScreenH;
  return {origin.x + ctrl.left - halfW, origin.y + ctrl.down - halfH, origin.x + ctrl.right + halfW,
          origin.y + ctrl.up + halfH};
}

// Walks up the parents from the object itself, so an object also counts as under itself.
bool Under(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* at = &object; at; at = at->parent())
    if (at == &ancestor) return true;
  return false;
}

// Loads the shipped scene anew for each test and takes the map, its environment and its camera
// manager from GlobalManager. The tests only look at what the scene holds, except the last, which
// also moves the camera.
class GameScene : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The scene has to be copied before LoadSceneNow can find it by name.
    CopyShippedScene();
    engine::Screen::SetSize(kScreenW, kScreenH);
    ASSERT_TRUE(engine::World::LoadSceneNow("GameScene"));
    harness.Frames(2);
    map = GlobalManager::instance().GameMap();
    // A fatal failure in SetUp keeps the test body from running, so the tests use these pointers
    // without checking them again.
    ASSERT_NE(map, nullptr);
    environment = map->MyEnvironment.get();
    cameras = map->MyCameraMgr.get();
    ASSERT_NE(environment, nullptr);
    ASSERT_NE(cameras, nullptr);
  }

  // Gathers the boxes under every root, inactive objects included, because the room views are off
  // when the scene starts.
  std::vector<engine::BoxCollider*> Colliders() const {
    std::vector<engine::BoxCollider*> all;
    for (const auto& root : engine::World::Roots())
      for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>(true)) all.push_back(box);
    return all;
  }
  engine::GameObject& Rooms() const { return *map->gameObject().Find("Rooms"); }

  GameMap* map = nullptr;
  AroundEnvironment* environment = nullptr;
  CameraMgr* cameras = nullptr;
};

TEST_F(GameScene, EveryAreaIsTappedOnTheLayerOfItsAction) {
  // The step is the key for finding the area and is not the room's number: step 3 leads to room 2
  // and step 2 to room 4.
  const struct {
    int step, layer;
    const char* name;  // a child that carries the tap, or none
  } cases[] = {
      {1, layer::kRoom1, nullptr},       {3, layer::kRoom2, nullptr},   {6, layer::kRoom3, nullptr},
      {2, layer::kRoom4, nullptr},       {5, layer::kTower1, nullptr},  {7, layer::kTower2, nullptr},
      {9, layer::kRoom5, nullptr},       {4, layer::kFarm, nullptr},    {10, layer::kKitchen, nullptr},
      {12, layer::kStudio, nullptr},     {11, layer::kNamed, "roomzushi"}, {13, layer::kNamed, "roomjala"},
      {15, layer::kNamed, "room15BC"},   {16, layer::kNamed, "room16BC"},
  };
  for (const auto& c : cases) {
    engine::GameObject* area = environment->FindRoomGameObject(c.step);
    ASSERT_NE(area, nullptr) << "step " << c.step;
    // Where a child is named, the layer and the collider must both be on that child, since it is
    // the object that is hit.
    engine::GameObject* tapped = c.name ? area->Find(c.name) : area;
    ASSERT_NE(tapped, nullptr) << c.name;
    EXPECT_EQ(tapped->layer(), c.layer) << "step " << c.step;
    EXPECT_NE(tapped->GetComponent<engine::BoxCollider>(), nullptr) << "step " << c.step;
  }
  // Steps 8 and 14 are missing from the table above because they must not take a tap at all.
  for (const int stair : {8, 14})
    EXPECT_EQ(environment->FindRoomGameObject(stair)->GetComponent<engine::BoxCollider>(), nullptr) << "a stair opens an area";
  for (const int cover : {map_names::kCoverOfStep8, map_names::kCoverOfStep14})
    EXPECT_NE(environment->FindRoomGameObject(cover), nullptr) << cover;
}

TEST_F(GameScene, TheNamesTheMapLooksUpAreThere) {
  EXPECT_EQ(engine::World::FindIncludingInactive(map_names::kGameMap), &map->gameObject());
  ASSERT_EQ(map->PlotPositions.size(), static_cast<size_t>(map_names::kStorySpots));
  for (size_t n = 0; n < map->PlotPositions.size(); ++n) {
    engine::GameObject* spot = map->PlotPositions[n].get();
    ASSERT_NE(spot, nullptr);
    // The names count from 1 and the list from 0, so PlotPositions[0] has to be the object named
    // "1".
    EXPECT_EQ(spot->name(), std::to_string(n + 1));
    EXPECT_EQ(spot->layer(), layer::kStorySpot);
    // The story spots must be stored switched off in the scene.
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_NE(spot->Find(map_names::kModel), nullptr);
  }
  engine::GameObject* post = environment->mTower3Trs.get();
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->layer(), layer::kHallPost);
  EXPECT_NE(post->Find(map_names::kModel), nullptr);
  EXPECT_NE(map->MyEntrance->gameObject().Find(map_names::kParticleNode), nullptr);
  for (const auto* field : {&environment->room5muyu, &environment->room12SaveManBtn, &environment->room12SaveMan,
                            &environment->mLookMarkingTrs, &environment->mLookTower1Trs, &environment->mLookTower2Trs,
                            &environment->room12SaveManHud})
    EXPECT_NE(field->get(), nullptr);
  EXPECT_NE(environment->room4Num.get(), nullptr);
  EXPECT_EQ(environment->room12SaveManBtn->name(), map_names::kAddPeople);
  EXPECT_EQ(environment->room12SaveManBtn->layer(), layer::kNamed);
  EXPECT_NE(map->MyRoom4.get(), nullptr);
  EXPECT_NE(map->MyRoom12.get(), nullptr);
  // Rooms 4 and 12 are not in this list; the map holds them in MyRoom4 and MyRoom12, checked just
  // above.
  for (const int room : {1, 2, 3, 5, 9, 11, 13}) {
    RoomWithPlay* play = map->GetRoomById(room);
    ASSERT_NE(play, nullptr) << room;
    EXPECT_EQ(play->RoomId, room);
    EXPECT_NE(play->DoorTrs.get(), nullptr);
    EXPECT_NE(play->LineTopTrs.get(), nullptr);
    EXPECT_GT(play->mPointNum, 0);
  }
}

TEST_F(GameScene, EveryEquipmentSlotHoldsTheLookOfEachOfItsLevels) {
  // The equipment table, not the scene, decides what must exist: for every row found, the slot's
  // holder needs a child named after the row's sprite.
  for (const int room : {1, 4, 5, 7, 9, 11, 12, 13}) {
    engine::GameObject* parent = environment->EquipmentTrs[static_cast<size_t>(room)].get();
    ASSERT_NE(parent, nullptr) << "room " << room;
    // A row's id is room * 10000 + slot * 100 + level, so room 4, slot 11, level 2 is 41102. The
    // loop stops at the first slot without a level 1, so slots have to be numbered without gaps to
    // be covered.
    for (int slot = 1; EquipmentTemplate::Tem(room * 10000 + slot * 100 + 1); ++slot) {
      engine::GameObject* holder = environment->FindGoByRoomidAndEquipmentId(room, std::to_string(slot));
      ASSERT_NE(holder, nullptr) << "room " << room << " slot " << slot;
      // Levels are followed in the same way, up to the first id that has no row.
      for (int level = 1; const EquipmentTemplate* row = EquipmentTemplate::Tem(room * 10000 + slot * 100 + level); ++level)
        EXPECT_NE(holder->Find(row->spritename), nullptr) << "room " << room << " slot " << slot << " level " << level;
    }
  }
}

TEST_F(GameScene, FourteenCamerasEachMainFlaggedAndOnlyTheMapsOn) {
  std::vector<engine::Camera*> all;
  for (const auto& root : engine::World::Roots())
    for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) all.push_back(camera);
  // The map's camera and one for each of the 13 rooms, counted with inactive objects included.
  EXPECT_EQ(all.size(), 14u);
  for (const engine::Camera* camera : all) EXPECT_TRUE(camera->isMain()) << camera->gameObject().name();
  EXPECT_EQ(engine::Camera::MainCamera(), cameras->mMainCamera.get());
  // The list is indexed by room id, so it has one slot more than there are rooms and index 0 stays
  // unused.
  ASSERT_EQ(cameras->mRoomCamera.size(), static_cast<size_t>(map_names::kSceneRooms + 1));
  // Collects the cameras by identity: two ids that share one camera would leave fewer than 13
  // entries.
  std::set<const engine::Camera*> rooms;
  for (int id = 1; id <= map_names::kSceneRooms; ++id) {
    const engine::Camera* camera = cameras->mRoomCamera[static_cast<size_t>(id)].get();
    ASSERT_NE(camera, nullptr) << id;
    EXPECT_FALSE(camera->gameObject().activeInHierarchy()) << id;
    EXPECT_NE(camera->gameObject().GetComponent<CameraCtrl>(), nullptr) << id;
    rooms.insert(camera);
  }
  EXPECT_EQ(rooms.size(), 13u);
  const engine::GameObject* rig = cameras->mMainCamera->gameObject().parent();
  ASSERT_NE(rig, nullptr);
  // With the rig at x 0 and y 0, the map camera's pan limits are world coordinates as well, which
  // the test of the tutorial's points relies on.
  EXPECT_EQ(rig->transform().position().x, 0);
  EXPECT_EQ(rig->transform().position().y, 0);
  EXPECT_EQ(cameras->mMainCamera->gameObject().transform().localPosition().z, 0) << "the rig holds the depth";
}

// Compares every tap area, switched on or not, with the widest view of each camera that should not
// see it. Using the largest size over the whole pan range makes the result hold for any pan and
// zoom the limits allow.
TEST_F(GameScene, NoCameraReachesATapAreaOfAnotherPlace) {
  const engine::GameObject& rooms = Rooms();
  const Rect mapReach = Reach(*cameras->mMainCamera->gameObject().GetComponent<CameraCtrl>());
  for (const engine::BoxCollider* box : Colliders()) {
    const engine::GameObject& holder = box->gameObject();
    const Rect at = Footprint(*box);
    // Only things inside rooms are kept from the map's camera; the rest belong to the map and may
    // be in its view.
    if (Under(holder, rooms)) {
      EXPECT_FALSE(at.Overlaps(mapReach)) << holder.name() << " inside a room is in the map camera's reach";
    }
    for (int id = 1; id <= map_names::kSceneRooms; ++id) {
      const engine::Camera* camera = cameras->mRoomCamera[static_cast<size_t>(id)].get();
      const engine::GameObject* room = rooms.Find("Room" + std::to_string(id));
      // A room's camera may reach what is in its own room. Everything else, things on the map and
      // in other rooms, must stay outside.
      if (Under(holder, *room)) continue;
      EXPECT_FALSE(at.Overlaps(Reach(*camera->gameObject().GetComponent<CameraCtrl>())))
          << holder.name() << " is in the reach of room " << id << "'s camera";
    }
  }
}

// Where two areas' drawings overlap, the one drawn in front is what the player sees and
// taps: no tap area of one area reaches into the drawing of an area in front of it (the
// guest rooms' and the dormitory's steps once covered the towers' tops, where their HUD
// widgets float).
TEST_F(GameScene, NoAreasTapAreaReachesIntoADrawingInFrontOfIt) {
  constexpr float kTouch = 1e-4f;
  // What one step's area draws: its world rectangle, and the two values that decide which drawing
  // is in front.
  struct Drawing {
    int step;
    Rect at;
    int order;
    float depth;
  };
  std::vector<Drawing> drawings;
  for (int step = 1; step <= map_names::kUnlockSteps; ++step) {
    engine::GameObject* area = environment->FindRoomGameObject(step);
    ASSERT_NE(area, nullptr) << step;
    // The picture is on a child named "Building" where there is one, otherwise on the area itself.
    engine::GameObject* building = area->Find("Building");
    const auto* drawn = (building ? building : area)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(drawn, nullptr) << "step " << step << " draws nothing";
    const engine::Rect local = drawn->LocalBounds();
    ASSERT_GT(local.width, 0) << "step " << step << "'s sprite has no size";
    const engine::Vector3 p = drawn->transform().position();
    // The sprite's bounds are local, with x and y at the lower left corner, so the world position
    // is added and the width and height give the far corner.
    drawings.push_back({step, {p.x + local.x, p.y + local.y, p.x + local.x + local.width, p.y + local.y + local.height},
                        drawn->sortingOrder(), p.z});
  }
  for (const Drawing& own : drawings) {
    for (const engine::BoxCollider* box :
         environment->FindRoomGameObject(own.step)->GetComponentsInChildren<engine::BoxCollider>(true)) {
      const Rect tapped = Footprint(*box);
      for (const Drawing& other : drawings) {
        // The higher sorting order is in front; at equal order it is the smaller z, nearer to
        // cameras that look along +z. Order 3 at z 5 covers order 3 at z 6, and order 4 covers
        // both at any depth.
        const bool inFront = other.order > own.order || (other.order == own.order && other.depth < own.depth);
        // An area may reach into its own drawing and into those behind it, as the front one is
        // still what gets tapped.
        if (other.step == own.step || !inFront) continue;
        // Edges that meet are kept a rounding apart.
        const Rect inner{tapped.left + kTouch, tapped.bottom + kTouch, tapped.right - kTouch, tapped.top - kTouch};
        EXPECT_FALSE(inner.Overlaps(other.at)) << "a tap area of step " << own.step << " reaches into the drawing of step "
                                                << other.step << ", in front of it";
      }
    }
  }
}

TEST_F(GameScene, InsideARoomOnlyItsOwnThingsAreTapped) {
  // Layers that may carry a collider inside a room. The layers that open areas on the map are left
  // out, so a tap in a room cannot open another place.
  const std::set<int> allowed = {layer::kCoin,     layer::kVisitor,    layer::kHallPost,   layer::kFarmView,
                                 layer::kKitchenView, layer::kStudioView, layer::kFurniture};
  for (const engine::BoxCollider* box : Colliders()) {
    const engine::GameObject& holder = box->gameObject();
    if (!Under(holder, Rooms())) continue;
    // The one exception needs both the name and the layer, since kNamed alone would also admit the
    // map's named areas.
    const bool addPeople = holder.name() == map_names::kAddPeople && holder.layer() == layer::kNamed;
    EXPECT_TRUE(addPeople || allowed.contains(holder.layer())) << holder.name() << " on layer " << holder.layer();
  }
}

TEST_F(GameScene, TheTutorialsCameraPointsAreWithinTheMapCamerasRange) {
  const CameraCtrl& ctrl = *cameras->mMainCamera->gameObject().GetComponent<CameraCtrl>();
  const engine::Vector2 points[] = {{-10.76f, -3.69f}, {-5.64f, -3.69f}, {0, -3.69f}};
  for (const engine::Vector2 p : points) {
    // The limits follow the pan's own rule: both x bounds are inclusive, the lower y bound is
    // exclusive and the upper inclusive.
    EXPECT_TRUE(p.x >= ctrl.left && p.x <= ctrl.right) << p.x;
    EXPECT_TRUE(p.y > ctrl.down && p.y <= ctrl.up) << p.y;
  }
}

TEST_F(GameScene, LookingAtAnAreaOrALookAtPointShowsItOnScreen) {
  // One look: the target, the offset from it that the camera is given, and the size asked for.
  struct Case {
    std::string what;
    engine::GameObject* target;
    engine::Vector3 offset;
    float size;
  };
  std::vector<Case> cases;
  for (int step = 1; step <= map_names::kUnlockSteps; ++step)
    cases.push_back({"step " + std::to_string(step), environment->FindRoomGameObject(step), {0, 2, 0}, 8});
  cases.push_back({"street", environment->mLookMarkingTrs.get(), {}, 11});
  cases.push_back({"bell tower", environment->mLookTower1Trs.get(), {}, 11});
  cases.push_back({"drum tower", environment->mLookTower2Trs.get(), {}, 11});
  engine::Camera* camera = cameras->mMainCamera.get();
  // The camera is not put back between cases, so each look starts from where the last one ended.
  for (const Case& c : cases) {
    ASSERT_NE(c.target, nullptr) << c.what;
    GlobalManager::instance().LootAtTheModel(c.target, c.offset, c.size);
    // The position is read only after a second of frames, which gives the camera time to arrive.
    harness.Seconds(1);
    // The target's own position is projected, without the offset, so the offset must not push the
    // target off the screen. The screen's edges still count as visible.
    const engine::Vector3 seen = camera->WorldToScreenPoint(c.target->transform().position());
    EXPECT_TRUE(seen.x >= 0 && seen.x <= kScreenW && seen.y >= 0 && seen.y <= kScreenH)
        << c.what << " at " << seen.x << ", " << seen.y;
  }
}

}  // namespace
