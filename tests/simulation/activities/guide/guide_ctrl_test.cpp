// The tutorial overlay's hole: where it is cut, how it shrinks onto its target, and which
// taps it lets through to the button below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/component_registry.h"
#include "engine/input.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "simulation/activities/guide/circle_guide_ctrl.h"
#include "simulation/activities/guide/rect_guide_ctrl.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Vector2;

namespace {

// The target: 300 × 160 at (100, 200) from the canvas's centre, on a 1080 × 1920 screen
// at scale 1, so on screen x 490–790 and y 1080–1240, its middle at (640, 1160).
constexpr Vector2 kCentre{640, 1160};
constexpr float kHalfWidth = 150, kHalfHeight = 80;
// From the target's middle to the canvas's corners: lower left, upper left, upper right,
// lower right.
const float kCornerDistances[] = {std::hypot(640.0f, 1160.0f), std::hypot(640.0f, 760.0f), std::hypot(440.0f, 760.0f),
                                  std::hypot(440.0f, 1160.0f)};

struct Shape {
  const char* type;
  const char* shader;
};
const Shape kShapes[] = {{"RectGuideCtrl", "UI/Guide/RectGuide"}, {"CircleGuideCtrl", "UI/Guide/CircleGuide"}};

}  // namespace

class GuideHole : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::ComponentRegistry::Register<RectGuideCtrl>("RectGuideCtrl");
    engine::ComponentRegistry::Register<CircleGuideCtrl>("CircleGuideCtrl");
  }

  // A button, and over it a dark overlay whose hole is cut around the button's image
  // (or around nothing when `target` is false).
  GuideCtrl& Overlay(const Shape& shape, bool showAnim = false, bool target = true) {
    engine::World::Clear();
    nlohmann::json ctrl = {{"type", shape.type}, {"ShowAnim", showAnim}, {"ShrinkTime", 0.5}};
    if (target) ctrl["Target"] = "../Target";
    auto* canvas = MakeCanvas(
        {Node("Target",
              {{{"type", "RectTransform"}, {"anchoredPosition", {100, 200}}, {"sizeDelta", {300, 160}}},
               {{"type", "Image"}},
               {{"type", "Button"}}}),
         Node("Mask", {{{"type", "RectTransform"}, {"stretch", true}}, {{"type", "Image"}, {"color", "#3B2A20B8"}}, ctrl})});
    canvas->Find("Target")->GetComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    Frame();
    return *canvas->Find("Mask")->GetComponent<GuideCtrl>();
  }
  static std::string TopAt(Vector2 p) {
    const auto hits = engine::EventSystem::RaycastAll(p);
    return hits.empty() ? "" : hits.front().object->name();
  }
  static bool IsRect(const Shape& shape) { return std::string(shape.type) == "RectGuideCtrl"; }
  // The hole's sizes as the material holds them: half width and half height, or the
  // radius twice.
  static Vector2 Sizes(const GuideCtrl& overlay, bool rect) {
    const auto& m = *overlay.material();
    return rect ? Vector2{m.GetFloat("_SliderX"), m.GetFloat("_SliderY")} : Vector2{m.GetFloat("_Slider"), m.GetFloat("_Slider")};
  }
  int clicks = 0;
};

TEST_F(GuideHole, IsCutAroundTheTargetInTheCanvasesUnits) {
  for (const Shape& shape : kShapes) {
    const GuideCtrl& overlay = Overlay(shape);
    ASSERT_TRUE(overlay.material()) << shape.type;
    EXPECT_EQ(overlay.material()->shader().name(), shape.shader);
    const auto* image = overlay.gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image->material(), overlay.material()) << "the overlay's image draws with the hole's material";
    EXPECT_EQ(overlay.material()->GetVector("_Center"), (engine::Vector4{100, 200, 0, 0})) << shape.type;
    const Vector2 sizes = Sizes(overlay, IsRect(shape));
    // A circle's radius is half the target's width.
    EXPECT_FLOAT_EQ(sizes.x, kHalfWidth) << shape.type;
    EXPECT_FLOAT_EQ(sizes.y, IsRect(shape) ? kHalfHeight : kHalfWidth) << shape.type;
  }
}

TEST_F(GuideHole, ShrinksFromTheScreensCornersOntoTheTargetWithinItsShrinkTime) {
  for (const Shape& shape : kShapes) {
    const bool rect = IsRect(shape);
    GuideCtrl& overlay = Overlay(shape, true);
    // It starts as far out as the canvas's farthest corners: the even ones for the width,
    // the odd ones for the height, all four for a circle's radius.
    const float widest = std::max(kCornerDistances[0], kCornerDistances[2]);
    const float tallest = std::max(kCornerDistances[1], kCornerDistances[3]);
    Vector2 last = Sizes(overlay, rect);
    // (less the first frame's shrink, under a tenth of the way)
    EXPECT_LE(last.x, widest) << shape.type;
    EXPECT_GT(last.x, widest - 120) << shape.type;
    EXPECT_LE(last.y, rect ? tallest : widest) << shape.type;
    EXPECT_GT(last.y, (rect ? tallest : widest) - 120) << shape.type;
    // Ever smaller, never past the target, and on it when the shrink time is over.
    const Vector2 target{kHalfWidth, rect ? kHalfHeight : kHalfWidth};
    for (int frame = 1; frame < 30; ++frame) {
      Frame();
      const Vector2 now = Sizes(overlay, rect);
      EXPECT_LE(now.x, last.x) << shape.type << " frame " << frame;
      EXPECT_GE(now.x, target.x) << shape.type << " frame " << frame;
      EXPECT_GE(now.y, target.y) << shape.type << " frame " << frame;
      last = now;
    }
    Frame();
    EXPECT_EQ(Sizes(overlay, rect), target) << shape.type << " after 0.5 s";

    // Play draws the hole at the target's size at once.
    GuideCtrl& again = Overlay(shape, true);
    again.Play();
    EXPECT_FALSE(again.ShowAnim);
    EXPECT_EQ(Sizes(again, rect), target) << shape.type;
  }
}

TEST_F(GuideHole, LetsOnlyTapsInsideTheTargetThrough) {
  const Vector2 inside[] = {kCentre, {490, 1160}, {789.5f, 1160}, {640, 1080}, {640, 1239.5f}, {490.5f, 1080.5f}};
  // One pixel off each edge, and far away.
  const Vector2 outside[] = {{489, 1160}, {791, 1160}, {640, 1079}, {640, 1241}, {100, 100}};
  for (const Shape& shape : kShapes) {
    clicks = 0;
    Overlay(shape);
    for (const Vector2 p : inside) EXPECT_EQ(TopAt(p), "Target") << shape.type << " at " << p.x << ", " << p.y;
    for (const Vector2 p : outside) EXPECT_EQ(TopAt(p), "Mask") << shape.type << " at " << p.x << ", " << p.y;
    Tap({640, 1241});
    EXPECT_EQ(clicks, 0) << shape.type << ": a tap one pixel above the target is swallowed";
    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << shape.type << ": a tap inside reaches the button";
  }
}

TEST_F(GuideHole, WithoutATargetTakesEveryTap) {
  for (const Shape& shape : kShapes) {
    clicks = 0;
    const GuideCtrl& overlay = Overlay(shape, false, false);
    EXPECT_TRUE(overlay.IsRaycastLocationValid(kCentre, nullptr));
    EXPECT_EQ(TopAt(kCentre), "Mask") << shape.type;
    Tap(kCentre);
    EXPECT_EQ(clicks, 0) << shape.type;
  }
}

TEST_F(GuideHole, KeyARedrawsTheHoleAroundTheTargetNowSet) {
  GuideCtrl& overlay = Overlay(kShapes[0]);
  auto* other = engine::World::Instantiate(Node("Other", {{{"type", "RectTransform"}, {"sizeDelta", {100, 60}}},
                                                         {{"type", "Image"}}}),
                                           overlay.gameObject().parent());
  overlay.Target = other->GetComponent<engine::Image>()->handle<engine::Image>();
  Frame();
  EXPECT_FLOAT_EQ(Sizes(overlay, true).x, kHalfWidth) << "nothing moves the hole by itself";
  engine::Input::InjectKeyDown(engine::KeyCode::A);
  Frame();
  EXPECT_EQ(overlay.material()->GetVector("_Center"), (engine::Vector4{0, 0, 0, 0}));
  EXPECT_EQ(Sizes(overlay, true), (Vector2{50, 30}));
}
