/*
 * Checks the numeric, geometric and scene-tree helpers of GlimmerHelper, together with the curve
 * assets of TweenCurveUtils. The number and geometry tests are pure calls compared with values
 * worked out by hand. The scene tests build small object trees in the shared engine world, so
 * their fixture starts and ends each one with a fresh game. The curve test also points the
 * resource root at a temporary folder, which means that root and the caches filled from it have to
 * be put back afterwards.
 */
#include "frame/scene_helpers/glimmer_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frame/scene_helpers/tween_curve_utils.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/log_capture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The sine is looked up by whole degree, so the fraction is dropped: 30.9 reads the entry for 30
// and gives 0.5, where the true sine is about 0.514. Angles outside one turn wrap, so 390 also
// reads 30, and NaN gives 0 instead of reaching the table.
TEST(GlimmerNumbers, TableSineFastRootAndClamp) {
  const std::pair<float, float> sines[] = {{30.9f, 0.5f}, {-30, -0.5f}, {390, 0.5f}, {90, 1}, {270, -1}, {1, 0.01745f}};
  for (const auto& [angle, expected] : sines) EXPECT_FLOAT_EQ(GlimmerHelper::HighPerformanceSin(angle), expected) << angle;
  EXPECT_FLOAT_EQ(GlimmerHelper::HighPerformanceCos(0), 1);
  EXPECT_FLOAT_EQ(GlimmerHelper::s_sin_values[2], 0.0349f);
  EXPECT_EQ(GlimmerHelper::HighPerformanceSin(NAN), 0);

  // The root is an approximation: 1.99662 is about 0.17% below 2, which is why the loop below
  // allows a relative error of 0.2%.
  EXPECT_NEAR(GlimmerHelper::Sqrt(4), 1.99662f, 1e-5f);
  EXPECT_EQ(GlimmerHelper::Sqrt(0), 0);
  EXPECT_EQ(GlimmerHelper::Sqrt(-9), 0);  // no root: the neutral 0
  for (const float n : {0.01f, 2.0f, 1e6f}) EXPECT_NEAR(GlimmerHelper::Sqrt(n), std::sqrt(n), std::sqrt(n) * 0.002f);

  // The clamp is soft: a value may pass a bound by up to 2, which is 0.2 of the span from 0 to 10.
  // Both 20 and 1e6 end at 12, so the overshoot has a ceiling, and -10 ends at -2 on the other
  // side.
  const std::pair<float, float> clamps[] = {{5, 5}, {10.0005f, 10}, {20, 12}, {-10, -2}, {1e6f, 12}};
  for (const auto& [value, expected] : clamps) {
    EXPECT_NEAR(GlimmerHelper::Clamp(value, 0, 10, 0.2f, 1), expected, 1e-4f) << value;
  }
}

TEST(GlimmerNumbers, Hues) {
  EXPECT_EQ(GlimmerHelper::Hue2RGB(0, 1), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(GlimmerHelper::Hue2RGB(120, 1), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(GlimmerHelper::Hue2RGB(240, 1), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(GlimmerHelper::Hue2RGB(360, 0.5f), (engine::Color{1, 0, 0, 0.5f}));
  // A negative hue loses its sign; it is not wrapped round to 330.
  EXPECT_EQ(GlimmerHelper::Hue2RGB(-30, 1), GlimmerHelper::Hue2RGB(30, 1));
  // Grey has no hue and reads as 0.
  EXPECT_FLOAT_EQ(GlimmerHelper::RGB2Hue({0.5f, 0.5f, 0.5f, 1}), 0);
  EXPECT_FLOAT_EQ(GlimmerHelper::RGB2Hue({0, 0, 1, 1}), 240);
  // Red is the largest part and blue exceeds green, so the raw hue is 60 * (0 - 0.5) = -30, and a
  // full turn is added to give 330.
  EXPECT_FLOAT_EQ(GlimmerHelper::RGB2Hue({1, 0, 0.5f, 1}), 330);
  for (const int hue : {0, 45, 120, 200, 300}) {
    EXPECT_NEAR(GlimmerHelper::RGB2Hue(GlimmerHelper::Hue2RGB(hue, 1)), hue, 1e-3f) << hue;
  }
}

TEST(GlimmerGeometry, ClosestPointsAnglesAndPolygons) {
  Vector2 at;
  float d = 0;
  // The result tells whether the foot of the perpendicular falls within the segment. Here it would
  // be at x = 12, past the end, so the point is held at (10, 0) and the distance is the root of 2
  // * 2 + 3 * 3.
  EXPECT_FALSE(GlimmerHelper::ClosestPointOnLine({0, 0}, {10, 0}, {12, 3}, at, d));
  EXPECT_EQ(at, (Vector2{10, 0}));
  EXPECT_NEAR(d, std::sqrt(13.0f), 1e-4f);
  EXPECT_TRUE(GlimmerHelper::ClosestPointOnLine({0, 0}, {10, 10}, {0, 10}, at, d));
  EXPECT_NEAR(at.x, 5, 1e-4f);
  EXPECT_NEAR(at.y, 5, 1e-4f);
  EXPECT_NEAR(d, std::sqrt(50.0f), 1e-4f);

  // In two dimensions the angle is signed, positive when turning counterclockwise from the first
  // vector to the second.
  EXPECT_NEAR(GlimmerHelper::CalcIncludedAngle(Vector2{1, 0}, Vector2{0, 1}), 90, 1e-4f);
  EXPECT_NEAR(GlimmerHelper::CalcIncludedAngle(Vector2{1, 0}, Vector2{0, -1}), -90, 1e-4f);
  // The three-dimensional form ignores y: (1, 0) and (0, 1) in the xz plane are 90 degrees apart,
  // whereas the full vectors have a dot product of -10 and would give more than 90.
  EXPECT_NEAR(GlimmerHelper::CalcIncludedAngle(Vector3{1, 5, 0}, Vector3{0, -2, 1}), 90, 1e-4f);

  const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_TRUE(GlimmerHelper::IsPointInPoly({2, 2}, square));
  EXPECT_FALSE(GlimmerHelper::IsPointInPoly({5, 2}, square));
  EXPECT_EQ(GlimmerHelper::IsPointOnLine({1, 1}, {0, 0}, {2, 2}), 0);
  // The value is 0 on the line and has opposite signs on its two sides. Testing the product checks
  // this without fixing which side is positive.
  EXPECT_LT(GlimmerHelper::IsPointOnLine({0, 1}, {0, 0}, {2, 2}) * GlimmerHelper::IsPointOnLine({1, 0}, {0, 0}, {2, 2}), 0);

  const Vector2 cross = GlimmerHelper::CalcLineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 0});
  EXPECT_NEAR(cross.x, 0.5f, 1e-5f);
  EXPECT_NEAR(cross.y, 0.5f, 1e-5f);
  // Lines with no crossing give back the first point of the first line, so a caller cannot tell
  // this result from a real intersection there.
  EXPECT_EQ(GlimmerHelper::CalcLineIntersection({3, 3}, {4, 4}, {0, 1}, {1, 2}), (Vector2{3, 3}));  // parallel

  std::optional<std::vector<Vector2>> out;
  // The point (0.5, 0) lies on the straight edge between its neighbours, so it is dropped, while
  // the four corners stay in order.
  GlimmerHelper::OptimizePolygon({{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, out, 0.01f);
  EXPECT_EQ(out, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  // An empty polygon clears the output, which still holds the square from the call above.
  GlimmerHelper::OptimizePolygon({}, out, 0.01f);
  EXPECT_FALSE(out.has_value());
  GlimmerHelper::OptimizePolygon({{1, 1}}, out, 0.01f);  // a lone point thins away to itself
  EXPECT_EQ(out, (std::vector<Vector2>{{1, 1}}));
}

// Isolates tests that share the world, the resource root and the curve cache. The root is saved
// when the fixture is constructed, before a test body can change it. TearDown restores it before
// clearing the caches, so nothing loaded from a temporary folder is served to a later test.
class GlimmerScene : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  void TearDown() override {
    FreshGame();
    engine::Resources::SetRoot(savedRoot);
    engine::Resources::ClearCache();
    TweenCurveUtils::Reset();
  }
  std::filesystem::path savedRoot = engine::Resources::Root();
};

// The deeper Target is created first and the direct one is inactive, so neither creation order nor
// activity explains the match: the direct children are compared before the search descends.
TEST_F(GlimmerScene, FindsDirectChildrenBeforeDeeperOnes) {
  engine::GameObject* root = engine::World::CreateObject("Root");
  engine::GameObject* first = engine::World::CreateObject("First", root);
  engine::GameObject* deep = engine::World::CreateObject("Target", first);
  engine::GameObject* direct = engine::World::CreateObject("Target", root);
  direct->SetActive(false);
  EXPECT_EQ(GlimmerHelper::FindGameObjectByNameInAllChildren(root, "Target"), direct);
  EXPECT_EQ(GlimmerHelper::FindGameObjectByName(first, "Target"), deep);
  EXPECT_EQ(GlimmerHelper::FindGameObjectByName(root, "None"), nullptr);
  EXPECT_EQ(GlimmerHelper::FindGameObjectByNameInAllChildren(nullptr, "Target"), nullptr);
  deep->AddComponent<engine::MeshFilter>();
  EXPECT_NE(GlimmerHelper::FindComponent<engine::MeshFilter>(first, "Target"), nullptr);
  // The name is resolved to one object before the component is looked up, and the search does not
  // go on to the deeper Target that has a mesh filter.
  EXPECT_EQ(GlimmerHelper::FindComponent<engine::MeshFilter>(root, "Target"), nullptr);  // the direct one has none
}

TEST_F(GlimmerScene, ChildrenLayersAndMasks) {
  engine::GameObject* parent = engine::World::CreateObject("Parent");
  parent->setLayer(engine::World::NameToLayer("UI"));
  parent->transform().setPosition({5, 5, 0});
  engine::GameObject* child = engine::World::CreateObject("Child");
  child->transform().setPosition({9, 9, 9});
  child->transform().setLocalScale({3, 3, 3});
  // Attaching with this flag puts the child at the parent's origin with unit scale and gives it
  // the parent's layer, discarding the placement set above.
  EXPECT_EQ(GlimmerHelper::AddChild(parent, child, true), child);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->layer(), parent->layer());
  EXPECT_EQ(child->transform().position(), (Vector3{5, 5, 0}));
  EXPECT_EQ(child->transform().localScale(), (Vector3{1, 1, 1}));

  const int ui = engine::World::NameToLayer("UI");
  // Each known name contributes the bit of its layer; Default is layer 0 and so adds 1, while an
  // unknown name adds nothing.
  EXPECT_EQ(GlimmerHelper::CalcLayer({"UI", "Default", "not a layer"}), (1 << ui) | 1);

  child->AddComponent<engine::MeshRenderer>();
  engine::GameObject* off = engine::World::CreateObject("Off", child);
  off->setLayer(ui);
  off->AddComponent<engine::MeshRenderer>()->setEnabled(false);
  GlimmerHelper::SetAllRenderersLayer(parent, "Default");
  EXPECT_EQ(child->layer(), 0);
  EXPECT_EQ(off->layer(), ui);     // a disabled renderer is left alone
  EXPECT_EQ(parent->layer(), ui);  // and an object without one
}

// Two opposite corners are enough to span a box, and the single flat triangle provides indices
// whose shift can be followed when meshes are merged.
std::shared_ptr<engine::Mesh> Cube(float half) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{-half, -half, -half}, {half, half, half}};
  mesh->triangles = {0, 1, 1};
  return mesh;
}

TEST_F(GlimmerScene, WorldBoxOfMeshesBelowAnActiveObject) {
  engine::GameObject* root = engine::World::CreateObject("Root");
  root->transform().setPosition({10, 0, 0});
  // With no mesh below it, the object gives a box of zero size at its own position.
  EXPECT_EQ(GlimmerHelper::CalcGamaObjectBoundsInWorld(root), (engine::Bounds{{10, 0, 0}, {0, 0, 0}}));
  engine::GameObject* a = engine::World::CreateObject("A", root);
  a->AddComponent<engine::MeshFilter>()->sharedMesh = Cube(1);
  engine::GameObject* b = engine::World::CreateObject("B", root);
  b->transform().setLocalPosition({4, 0, 0});
  b->AddComponent<engine::MeshFilter>()->sharedMesh = Cube(1);
  engine::GameObject* hidden = engine::World::CreateObject("Hidden", root);
  hidden->transform().setLocalPosition({-50, 0, 0});
  hidden->AddComponent<engine::MeshFilter>()->sharedMesh = Cube(1);
  hidden->SetActive(false);
  // A spans 9 to 11 on x and B spans 13 to 15, so the union runs from 9 to 15. The inactive object
  // would have pulled the lower end to -41 had it counted.
  const engine::Bounds box = GlimmerHelper::CalcGamaObjectBoundsInWorld(root);
  EXPECT_EQ(box.min(), (Vector3{9, -1, -1}));
  EXPECT_EQ(box.max(), (Vector3{15, 1, 1}));
  root->SetActive(false);
  EXPECT_EQ(GlimmerHelper::CalcGamaObjectBoundsInWorld(root).size, (Vector3{0, 0, 0}));
}

TEST_F(GlimmerScene, MeshCollidersMergeIntoTheTarget) {
  engine::GameObject* target = engine::World::CreateObject("Target");
  target->transform().setPosition({1, 0, 0});
  engine::GameObject* part = engine::World::CreateObject("Part", target);
  part->transform().setLocalPosition({2, 0, 0});
  part->AddComponent<engine::MeshCollider>()->sharedMesh = Cube(1);
  part->AddComponent<engine::Rigidbody>();
  target->AddComponent<engine::MeshCollider>()->sharedMesh = Cube(0.5f);
  engine::MeshCollider* merged = GlimmerHelper::CombineMeshCollidersToTarget(target, true);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->sharedMesh->vertices.size(), 4u);
  // The part sits at x = 2 relative to the target and reaches 1 further, giving 3. In world space
  // the same corner is at 4.
  EXPECT_EQ(merged->sharedMesh->bounds.max(), (Vector3{3, 1, 1}));  // seen from the target
  // The second mesh's indices are moved up by the two vertices of the first, turning 0, 1, 1 into
  // 2, 3, 3.
  EXPECT_EQ(merged->sharedMesh->triangles, (std::vector<int>{0, 1, 1, 2, 3, 3}));
  // One frame runs before the removals are checked, so the test does not need the components to
  // disappear during the merge call itself.
  engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(part->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(part->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(target->GetComponentsInChildren<engine::MeshCollider>().size(), 1u);
}

TEST_F(GlimmerScene, CurveAssetsFromTheirFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "AnimationCurves");
  std::ofstream(dir.path() / "AnimationCurves" / "Rise.json")
      << R"({ "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 2 } ] })";
  std::ofstream(dir.path() / "AnimationCurves" / "Broken.json") << R"({ "keys": 5 })";
  // Both caches are emptied after the root changes; otherwise curves already read from the
  // previous root could answer the lookups below.
  engine::Resources::SetRoot(dir.path());
  engine::Resources::ClearCache();
  TweenCurveUtils::Reset();
  LogCapture log;
  // The malformed file costs one logged error and is left out, without stopping the good curve
  // from loading.
  ASSERT_EQ(TweenCurveUtils::CurveAssets().size(), 1u);
  EXPECT_EQ(log.Errors().size(), 1u);
  ASSERT_NE(TweenCurveUtils::Get("Rise"), nullptr);
  EXPECT_FLOAT_EQ(TweenCurveUtils::GetCurve("Rise")->Evaluate(0.5f), 1);
  EXPECT_EQ(TweenCurveUtils::Get("None"), nullptr);
  EXPECT_FALSE(TweenCurveUtils::GetCurve("None").has_value());
  // A null asset yields a straight line, so the input comes back unchanged.
  EXPECT_FLOAT_EQ(AnimationCurveAsset::ToCurve(nullptr).Evaluate(0.25f), 0.25f);
}

TEST_F(GlimmerScene, ShadersPassDownTheTree) {
  const engine::Shader* first = engine::Shader::Find("UI/Guide/CircleGuide");
  ASSERT_NE(first, nullptr);
  engine::GameObject* root = engine::World::CreateObject("Root");
  engine::GameObject* child = engine::World::CreateObject("Child", root);
  auto* renderer = child->AddComponent<engine::MeshRenderer>();
  // Starting from a different shader makes the change visible, and the root has no renderer of its
  // own, so the call has to reach the child.
  renderer->material = std::make_shared<engine::Material>(*engine::Shader::Find("UI/Default"));
  GlimmerHelper::SetShader(root, *first);
  EXPECT_EQ(&renderer->material->shader(), first);
}

}  // namespace
