/*
 * Checks ray casts against box colliders by layer mask, distance, activity and box shape. Most
 * rays start from a tap at the screen centre, where the fixture lines up a visitor and a coin
 * behind it; the shape tests shoot straight along z instead. The last test builds its own scene
 * from JSON and casts through the camera declared there.
 */
#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics_types.h"
#include "tests/engine/physics/scene_fixture.h"

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;
using engine::Vector3;

namespace {

// Layers are bit positions: a mask holds 1 shifted left by the layer number.
constexpr int kCoinLayer = 10;
constexpr int kVisitorLayer = 11;

// Size and centre are left at their defaults: a box of side 1 around the object's position.
BoxCollider* Box(const char* name, int layer, Vector3 position) {
  engine::GameObject* object = engine::World::CreateObject(name);
  object->setLayer(layer);
  object->transform().setPosition(position);
  return object->AddComponent<BoxCollider>();
}

}  // namespace

// Both boxes lie on the camera's centre line, the visitor at z = 0 and the coin at z = 2, so one
// tap can reach either. The base SetUp runs first because the screen size decides where a tap
// lands.
class Raycasts : public PhysicsScene {
 protected:
  void SetUp() override {
    PhysicsScene::SetUp();
    auto* cameraObject = engine::World::CreateObject("MapCamera");
    cameraObject->transform().setPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->setMain(true);
    visitor = Box("Visitor", kVisitorLayer, {0, 0, 0});
    coin = Box("Coin", kCoinLayer, {0, 0, 2});  // straight behind the visitor
  }
  Ray TapAtCentre() const { return camera->ScreenPointToRay({540, 960}); }

  engine::Camera* camera = nullptr;
  BoxCollider* visitor = nullptr;
  BoxCollider* coin = nullptr;
};

TEST_F(Raycasts, TheMaskDecidesWhichLayerIsFoundNotWhatIsNearer) {
  // The visitor stands in front but is not in the mask, so it does not block the ray.
  const auto coinHit = Physics::Raycast(TapAtCentre(), 1000, 1 << kCoinLayer);
  ASSERT_TRUE(coinHit);
  EXPECT_EQ(coinHit->collider, coin);
  EXPECT_EQ(coinHit->gameObject().name(), "Coin");

  const auto nearest = Physics::Raycast(TapAtCentre(), 1000, (1 << kCoinLayer) | (1 << kVisitorLayer));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider, visitor);
  // near plane at z = -9.7, the visitor's front face at z = -0.5
  EXPECT_NEAR(nearest->distance, 9.2f, 1e-4);
  EXPECT_NEAR(nearest->point.z, -0.5f, 1e-4);

  const auto all = Physics::RaycastAll(TapAtCentre());
  ASSERT_EQ(all.size(), 2u);
  // Hits come nearest first.
  EXPECT_EQ(all[0].collider, visitor);
  EXPECT_EQ(all[1].collider, coin);

  // No box is on layer 20.
  EXPECT_FALSE(Physics::Raycast(TapAtCentre(), 1000, 1 << 20));
  EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({100, 100}), 1000, 1 << kCoinLayer));
}

TEST_F(Raycasts, DisabledCollidersAndInactiveObjectsAreNeverHit) {
  coin->setEnabled(false);
  EXPECT_FALSE(Physics::Raycast(TapAtCentre(), 1000, 1 << kCoinLayer));
  // RaycastAll leaves the disabled coin out too, and the visitor remains.
  EXPECT_EQ(Physics::RaycastAll(TapAtCentre()).size(), 1u);
  coin->setEnabled(true);

  visitor->gameObject().SetActive(false);
  const auto hit = Physics::Raycast(TapAtCentre());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, coin);
}

TEST_F(Raycasts, MaximumDistanceAndTheIgnoredLayer) {
  // The visitor's front face is 9.2 from the ray's start, so 9.1 falls short and 9.3 reaches it.
  EXPECT_FALSE(Physics::Raycast(TapAtCentre(), 9.1f));
  EXPECT_TRUE(Physics::Raycast(TapAtCentre(), 9.3f));

  visitor->gameObject().setLayer(2);  // "Ignore Raycast" is left out of the default mask
  EXPECT_EQ(Physics::Raycast(TapAtCentre())->collider, coin);
  // Naming the layer in the mask finds it again, as just the default leaves it out.
  EXPECT_EQ(Physics::Raycast(TapAtCentre(), 1000, 1 << 2)->collider, visitor);

  visitor->gameObject().setLayer(31);
  // Layer 31 uses the top bit of the mask, the sign bit of an int, and must work like the others.
  EXPECT_EQ(Physics::Raycast(TapAtCentre(), 1000, 1 << 31)->collider, visitor);
}

TEST_F(Raycasts, BoxesTurnScaleAndShiftWithTheirObject) {
  coin->gameObject().SetActive(false);
  visitor->transform().setLocalEulerAngles({0, 0, 45});
  visitor->transform().setLocalScale({2, 1, 1});
  struct Case {
    float x, y;
    bool hit;
  };
  // Long axis along the diagonal (1, 1): 2 long, 1 wide.
  for (const Case c : {Case{0.6f, 0.6f, true}, Case{0.6f, -0.6f, false}, Case{-0.65f, -0.65f, true},
                       Case{0.8f, 0.8f, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(Physics::Raycast(Ray({c.x, c.y, -10}, {0, 0, 1})).has_value(), c.hit);
  }

  visitor->transform().setLocalEulerAngles({0, 0, 0});
  visitor->transform().setLocalScale({1, 1, 1});
  visitor->setCenter({3, 0, 0});
  visitor->setSize({1, 4, 1});
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1})));
  // The box now spans x from 2.5 to 3.5 and y from -2 to 2, so 1.9 is just inside while the
  // object's own position is no longer covered.
  EXPECT_TRUE(Physics::Raycast(Ray({3, 1.9f, -10}, {0, 0, 1})));
}

TEST_F(Raycasts, ARayFromInsideOrBehindABoxMissesIt) {
  coin->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1})));
  // The same start hits once the ray is turned towards the box.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, -1})));
}

TEST_F(Raycasts, SceneFilesDeclareCollidersAndCameras) {
  // Removes the fixture's camera, which is also flagged main and would come before the one in the
  // scene text. The fixture's collider pointers are dead from here on.
  engine::World::Clear();
  // Comes before Instantiate, whose text names the components by type.
  engine::RegisterPhysicsTypes();
  engine::World::Instantiate(nlohmann::json::parse(R"({"name": "Room", "children": [
      {"name": "RoomCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 3, "main": true}]},
      {"name": "Door", "layer": 31, "components": [{"type": "BoxCollider", "size": [2, 2, 1], "center": [0, 1, 0]}]},
      {"name": "Off", "layer": 31, "components": [{"type": "BoxCollider", "enabled": false}]}]})"));
  engine::Camera* main = engine::Camera::MainCamera();
  ASSERT_TRUE(main);
  EXPECT_FLOAT_EQ(main->orthographicSize(), 3);
  // Pixel 1300 is 340 above the centre, which is 340 / 960 * 3 = 1.06 world units. The door's box
  // spans y from 0 to 2, so the ray goes through it.
  const auto hits = Physics::RaycastAll(main->ScreenPointToRay({540, 1300}), 1000, 1 << 31);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject().name(), "Door");
}
