// The helper's ray hit tests: a visitor in front of a coin, seen by the main camera.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/bridge/debug_lines.h"
#include "platform/bridge/qz_glimmer_helper.h"
#include "tests/engine/physics/scene_fixture.h"

namespace {

using engine::Vector3;

// Tests pass the mask 1 << 10, which lets a ray see the coin and not the visitor on layer 0.
constexpr int kCoinLayer = 10;
const Vector3 kCentre{540, 960, 0};  // screen centre, straight at both boxes
const Vector3 kCorner{10, 10, 0};    // misses everything

// The camera stands at z = -10 and both boxes lie on its axis. With faces half a unit from their
// centres, a central ray meets the visitor at z = -0.5 and the coin at z = 1.5.
class HitTests : public PhysicsScene {
 protected:
  void SetUp() override {
    PhysicsScene::SetUp();
    engine::Time::Reset();
    DebugLines::Clear();
    auto* cameraObject = engine::World::CreateObject("MapCamera");
    cameraObject->transform().setPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    // The helper forms without a camera argument use the main one; tests clear this flag to see
    // them fail.
    camera->setMain(true);
    visitor = Box("Visitor", 0, {0, 0, 0});
    coin = Box("Coin", kCoinLayer, {0, 0, 2});  // behind the visitor
  }
  void TearDown() override {
    DebugLines::Clear();
    PhysicsScene::TearDown();
  }
  // Makes an object with a box collider at its default size. The scene holds the object; callers
  // keep only a plain pointer.
  static engine::GameObject* Box(const char* name, int layer, Vector3 position) {
    engine::GameObject* object = engine::World::CreateObject(name);
    object->setLayer(layer);
    object->transform().setPosition(position);
    object->AddComponent<engine::BoxCollider>();
    return object;
  }

  engine::Camera* camera = nullptr;
  engine::GameObject* visitor = nullptr;
  engine::GameObject* coin = nullptr;
};

TEST_F(HitTests, ClosestPointKeepsToTheMaskAndTheDistance) {
  engine::RaycastHit hit;
  // The visitor stands in front but its layer is not in the mask, so the ray passes through to the
  // coin.
  ASSERT_TRUE(QZGlimmerHelper::ScreenPointRaycastClosestPoint(kCentre, hit, 1 << kCoinLayer, 100));
  EXPECT_EQ(&hit.gameObject(), coin);
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-4);
  // With all layers in the mask the nearest object wins, and the camera is passed explicitly this
  // time.
  ASSERT_TRUE(QZGlimmerHelper::ScreenPointRaycastClosestPoint(kCentre, hit, ~0, 100, camera));
  EXPECT_EQ(&hit.gameObject(), visitor);

  // The coin's face is about 11.5 units from the camera, beyond the limit of 5.
  EXPECT_FALSE(QZGlimmerHelper::ScreenPointRaycastClosestPoint(kCentre, hit, 1 << kCoinLayer, 5));
  EXPECT_EQ(hit.collider, nullptr);  // cleared, not left from the last call
  EXPECT_FALSE(QZGlimmerHelper::ScreenPointRaycastClosestPoint(kCorner, hit, ~0, 100));
  // With no main camera and none passed there is no ray to cast, so the answer is false although
  // the visitor is straight ahead.
  camera->setMain(false);
  EXPECT_FALSE(QZGlimmerHelper::ScreenPointRaycastClosestPoint(kCentre, hit, ~0, 100));
}

// The last argument chooses the cast: false tests only the nearest hit, true searches all hits for
// the wanted object.
TEST_F(HitTests, ASingleCastSeesOnlyTheFrontObjectAndCastingAllFindsTheOneBehind) {
  engine::RaycastHit hit;
  EXPECT_TRUE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, visitor, camera, hit, false));
  EXPECT_FALSE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, camera, hit, false));
  // A false answer can still fill hit, so callers must go by the return value and not by whether
  // hit has a collider.
  EXPECT_EQ(&hit.gameObject(), visitor);  // the single cast's hit, on another object
  EXPECT_TRUE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, camera, hit, true));
  EXPECT_EQ(&hit.gameObject(), coin);
  // When the ray meets nothing at all, hit is cleared, so the coin from the call before does not
  // linger.
  EXPECT_FALSE(QZGlimmerHelper::IsScreenPointHitObject(kCorner, coin, camera, hit, true));
  EXPECT_EQ(hit.collider, nullptr);

  // The shorter forms: with a camera, or with the main one.
  EXPECT_TRUE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, visitor, camera));
  EXPECT_FALSE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, camera));
  EXPECT_TRUE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, camera, true));
  EXPECT_TRUE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, true));
  EXPECT_TRUE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, hit, true));
  // A null camera gives false and is not replaced by the main camera, which is still set here and
  // would hit the visitor.
  EXPECT_FALSE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, visitor, nullptr));
  camera->setMain(false);
  EXPECT_FALSE(QZGlimmerHelper::IsScreenPointHitObject(kCentre, visitor, false));
}

TEST_F(HitTests, WorldPointsAreAimedAtFromTheCamera) {
  engine::RaycastHit hit;
  // The ray is aimed at the coin's centre, but the question is about the visitor, which it meets
  // first at z = -0.5.
  EXPECT_TRUE(QZGlimmerHelper::IsWorldPointHitObject({0, 0, 2}, visitor, camera, hit, false));
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4);
  EXPECT_TRUE(QZGlimmerHelper::IsWorldPointHitObject({0, 0, 2}, coin, camera, true));
  EXPECT_FALSE(QZGlimmerHelper::IsWorldPointHitObject({0, 0, 2}, coin, camera));
  // Aimed 40 units up, the ray clears both boxes, so even the search through all hits finds
  // nothing.
  EXPECT_FALSE(QZGlimmerHelper::IsWorldPointHitObject({0, 40, 0}, visitor, true));  // aimed above both
  EXPECT_TRUE(QZGlimmerHelper::IsWorldPointHitObject({0, 0, 0}, visitor, hit, false));
  EXPECT_FALSE(QZGlimmerHelper::IsWorldPointHitObject({0, 0, 0}, visitor, nullptr, hit, false));
}

TEST_F(HitTests, AHitIsShownAsARedLineForASecond) {
  engine::RaycastHit hit;
  // The ray does meet the visitor, but a line is drawn only when the wanted object is hit.
  QZGlimmerHelper::IsScreenPointHitObject(kCentre, coin, camera, hit, false);  // a miss: no line
  EXPECT_TRUE(DebugLines::Visible().empty());
  ASSERT_TRUE(QZGlimmerHelper::IsWorldPointHitObject({0, 0, 2}, visitor, camera, hit, false));
  const auto lines = DebugLines::Visible();
  // Stops the test here if the line is missing, since the checks below index the first element.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].from, (Vector3{0, 0, -10}));
  EXPECT_EQ(lines[0].to, hit.point);
  EXPECT_EQ(lines[0].color, engine::Color::Red());
  // The line ages with engine time: it is still there at 0.9 s and gone at 1.1 s.
  engine::Time::BeginFrame(0.9f);
  EXPECT_EQ(DebugLines::Visible().size(), 1u);
  engine::Time::BeginFrame(0.2f);
  EXPECT_TRUE(DebugLines::Visible().empty());
}

// The second argument holds half sizes. Centre (1, 1, 1) with (1, 2, 3) spans x from 0 to 2, y
// from -1 to 3 and z from -2 to 4, so edges are 2, 4 or 6 long.
TEST_F(HitTests, ABoxIsDrawnAsItsTwelveEdges) {
  QZGlimmerHelper::DebugDrawBounds({1, 1, 1}, {1, 2, 3});
  const auto lines = DebugLines::Visible();
  ASSERT_EQ(lines.size(), 12u);
  // Collects each edge by its end points, so that a repeated one would leave fewer than twelve.
  std::set<std::pair<std::array<float, 3>, std::array<float, 3>>> edges;
  for (const DebugLine& line : lines) {
    EXPECT_EQ(line.color, engine::Color::White());
    const Vector3 d = line.to - line.from;
    // Every edge runs along one axis, with the length of the box on that axis.
    const int axes = (d.x != 0) + (d.y != 0) + (d.z != 0);
    EXPECT_EQ(axes, 1);
    EXPECT_FLOAT_EQ(d.Magnitude(), d.x != 0 ? 2.0f : d.y != 0 ? 4.0f : 6.0f);
    for (float c : {line.from.x, line.to.x}) EXPECT_TRUE(c == 0 || c == 2);
    for (float c : {line.from.y, line.to.y}) EXPECT_TRUE(c == -1 || c == 3);
    for (float c : {line.from.z, line.to.z}) EXPECT_TRUE(c == -2 || c == 4);
    edges.insert({{line.from.x, line.from.y, line.from.z}, {line.to.x, line.to.y, line.to.z}});
  }
  EXPECT_EQ(edges.size(), 12u);  // no edge twice
  QZGlimmerHelper::DebugDrawBounds({0, 0, 0}, {1, 1, 1}, engine::Color::Red());
  // The white box is still visible, so the newest line, at the back, is the one that shows the
  // chosen colour.
  EXPECT_EQ(DebugLines::Visible().back().color, engine::Color::Red());
}

}  // namespace
