/*
 * Checks how an orthographic camera converts between world and screen, and which camera counts as
 * the main one. The fixture fixes the screen at 1080 by 1920, so the centre is (540, 960) and
 * expected points can be worked out by hand. Screen z is the distance ahead of the camera. The
 * main camera is asked for again after each change to flags, activation, parents or lifetime.
 */
#include "engine/camera.h"
#include "engine/game_object.h"
#include "tests/engine/expect_near.h"
#include "tests/engine/physics/scene_fixture.h"

using engine::Camera;
using engine::Vector3;

namespace {

// The world owns the object and its camera; the returned pointer is good until either is destroyed
// or the world is cleared.
Camera* MakeCamera(const char* name, Vector3 position, bool main) {
  auto* object = engine::World::CreateObject(name);
  object->transform().setPosition(position);
  auto* camera = object->AddComponent<Camera>();
  camera->setMain(main);
  return camera;
}

}  // namespace

using Cameras = PhysicsScene;

TEST_F(Cameras, WorldPointsMapOntoTheScreenByOrthographicSize) {
  Camera* camera = MakeCamera("Map", {1, 2, -10}, true);
  camera->setOrthographicSize(6);
  // The orthographic size is half the visible height, and the width follows from the aspect ratio:
  // 6 * 1080 / 1920 = 3.375.
  const float halfWidth = 6 * 1080.0f / 1920.0f;
  ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {540, 960, 10});
  // The top-right corner of the view. The depth is 3 - (-10) = 13.
  ExpectNear(camera->WorldToScreenPoint({1 + halfWidth, 2 + 6, 3}), {1080, 1920, 13});
  ExpectNear(camera->WorldToScreenPoint({1 - halfWidth, 2 - 6, -10}), {0, 0, 0});

  camera->setOrthographicSize(3);  // zoomed in: the same point moves out from the centre
  ExpectNear(camera->WorldToScreenPoint({1 + halfWidth / 2, 2 + 3, 0}), {1080, 1920, 10});
}

TEST_F(Cameras, ScreenAndWorldConversionsRoundTrip) {
  Camera* level = MakeCamera("Level", {0, 0, -10}, true);
  Camera* turned = MakeCamera("Turned", {4, -3, 2}, false);
  // Turned about all three axes, so a mistake in the order or inverse of the rotation would show.
  turned->transform().setEulerAngles({10, 30, 25});
  turned->setOrthographicSize(8.5f);
  for (Camera* camera : {level, turned}) {
    for (const Vector3 screen : {Vector3{0, 0, 0.3f}, Vector3{540, 960, 10}, Vector3{1080, 1920, 5},
                                 Vector3{123, 1700, 42}}) {
      SCOPED_TRACE(testing::Message() << camera->gameObject().name() << " " << screen.x << "," << screen.y);
      ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
    }
  }
}

TEST_F(Cameras, ScreenPointToRayStartsOnTheNearPlaneAndLooksAhead) {
  Camera* camera = MakeCamera("Map", {0, 0, -10}, true);
  camera->transform().setEulerAngles({0, 90, 0});  // now looking along +x
  const engine::Ray ray = camera->ScreenPointToRay({540, 960});
  // The near plane lies 0.3 ahead, which is along x after the quarter turn.
  ExpectNear(ray.origin, {0.3f, 0, -10});
  ExpectNear(ray.direction, {1, 0, 0});
  // The ray starts at depth 0.3, so 50 further along it is 50.3 from the camera.
  ExpectNear(camera->WorldToScreenPoint(ray.GetPoint(50)), {540, 960, 50.3f});
}

TEST_F(Cameras, MainCameraIsTheFirstActiveCameraFlaggedMain) {
  EXPECT_EQ(Camera::MainCamera(), nullptr);
  MakeCamera("Interface", {0, 0, 0}, false);
  Camera* map = MakeCamera("Map", {0, 0, -10}, true);
  Camera* room = MakeCamera("Room", {20, 0, -10}, true);
  // Room keeps its main flag while inactive and must be passed over until it is activated.
  room->gameObject().SetActive(false);
  EXPECT_EQ(Camera::MainCamera(), map);

  // Entering a room: the map camera goes off, the room camera on.
  map->gameObject().SetActive(false);
  room->gameObject().SetActive(true);
  EXPECT_EQ(Camera::MainCamera(), room);
  // Switching off the component alone is enough to drop the camera, though its object stays
  // active.
  room->setEnabled(false);
  EXPECT_EQ(Camera::MainCamera(), nullptr);
}

// Asked many times a frame by whatever follows the map on the screen, so it must never
// search the world; it still answers as the scene's first active main camera.
TEST_F(Cameras, MainCameraFollowsTheSceneWithoutSearchingIt) {
  // Compared with the count at the end, so a world search made by any step in between fails the
  // test.
  const long searches = engine::World::SearchCount();
  Camera* map = MakeCamera("Map", {0, 0, -10}, true);
  auto* rig = engine::World::CreateObject("Rig");
  Camera* rigged = rig->AddComponent<Camera>();
  rigged->setMain(true);
  EXPECT_EQ(Camera::MainCamera(), map) << "the earlier root comes first";

  map->gameObject().SetParent(rig);  // now below the rig's own camera: the rig comes first
  EXPECT_EQ(Camera::MainCamera(), rigged);
  // With the parent's flag off, the map camera below it is next in tree order.
  rigged->setMain(false);
  EXPECT_EQ(Camera::MainCamera(), map);
  rigged->setMain(true);
  Camera* second = rig->AddComponent<Camera>();  // a later camera on the same object
  second->setMain(true);
  // Cameras on one object are taken in the order they were added, and all of them before those of
  // children.
  rigged->setEnabled(false);
  EXPECT_EQ(Camera::MainCamera(), second);
  rigged->setEnabled(true);
  EXPECT_EQ(Camera::MainCamera(), rigged);

  engine::World::Destroy(rigged);
  // Destruction is deferred, so the tick has to finish it before the answer is checked.
  engine::World::Tick();
  EXPECT_EQ(Camera::MainCamera(), second);
  engine::World::Destroy(rig);  // the map's camera goes with it
  engine::World::Tick();
  EXPECT_EQ(Camera::MainCamera(), nullptr);
  Camera* later = MakeCamera("Later", {0, 0, -10}, true);
  EXPECT_EQ(Camera::MainCamera(), later);
  EXPECT_EQ(engine::World::SearchCount(), searches);
}

TEST_F(Cameras, SizeStaysAboveZero) {
  Camera* camera = MakeCamera("Map", {0, 0, -10}, true);
  // A size of 0 would make the projection divide by zero, so the setter must keep a positive
  // value.
  camera->setOrthographicSize(0);
  EXPECT_GT(camera->orthographicSize(), 0);
  const Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}
