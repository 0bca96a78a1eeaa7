// Run-time materials, and the tutorial overlay they make: a dark image whose material
// cuts a round or rectangular hole that only taps inside it pass through.
#include <gtest/gtest.h>

#include "engine/render/hole.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_draw_list.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Material;
using engine::Vector2;
using engine::Vector4;

// Builds a button with a screen-wide image over it, then asks which object is topmost at chosen
// screen points. The hole comes from the JSON material given to the overlay or from properties set
// on that material later, and both hit testing and the UI draw list are checked against it.
// Expected points are the canvas centre plus the hole's centre and half sizes, in pixels. Real
// taps are tallied through the button's listener. The contour test at the end needs no scene and
// checks the hole's geometry directly.
class OverlayMaterial : public UiTest {
 protected:
  // A button, and over it a screen-wide overlay drawn with `material`.
  engine::Image* Overlay(const nlohmann::json& material) {
    // The mask follows the target among the siblings, so it lies on top and takes every hit that
    // its hole does not let through. The target spans x 490 to 790 and y 1080 to 1240 on the
    // screen, the same area as the rectangular hole used below.
    auto* canvas = MakeCanvas(
        {Node("Target",
              {{{"type", "RectTransform"}, {"anchoredPosition", {100, 200}}, {"sizeDelta", {300, 160}}},
               {{"type", "Image"}},
               {{"type", "Button"}}}),
         Node("Mask", {{{"type", "RectTransform"}, {"stretch", true}},
                       {{"type", "Image"}, {"color", "#1A120CB3"}, {"material", material}}})});
    canvas->Find("Target")->GetComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    return canvas->Find("Mask")->GetComponent<engine::Image>();
  }
  static std::string TopAt(Vector2 p) {
    // Hits come topmost first, so the front one is what a tap would meet. An empty string means
    // nothing was hit.
    const auto hits = engine::EventSystem::RaycastAll(p);
    return hits.empty() ? "" : hits.front().object->name();
  }
  int clicks = 0;
};

TEST_F(OverlayMaterial, PropertiesReadTheirShadersDefaultsUntilSet) {
  auto material = Material::Create("UI/Guide/RectGuide");
  ASSERT_TRUE(material);
  EXPECT_TRUE(material->HasProperty("_Center") && material->HasProperty("_SliderX") && material->HasProperty("_SliderY"));
  EXPECT_FLOAT_EQ(material->GetFloat("_SliderX"), 0);
  material->SetVector("_Center", {12, -30, 0, 0});
  material->SetFloat("_SliderY", 44.5f);
  EXPECT_EQ(material->GetVector("_Center"), (Vector4{12, -30, 0, 0}));
  EXPECT_FLOAT_EQ(material->GetFloat("_SliderY"), 44.5f);

  // A property the shader lacks is refused, not kept.
  material->SetFloat("_Slider", 9);
  EXPECT_FALSE(material->HasProperty("_Slider"));
  EXPECT_FLOAT_EQ(material->GetFloat("_Slider"), 0);
  // Counted after the read as well: the refused write and the read of the missing property log one
  // line between them.
  EXPECT_EQ(CountLogged("has no float property \"_Slider\""), 1);
  EXPECT_FALSE(Material::Create("UI/Guide/Star"));
  EXPECT_EQ(CountLogged("no shader \"UI/Guide/Star\""), 1);
  EXPECT_TRUE(Material::Create("UI/Default"));
}

TEST_F(OverlayMaterial, OnlyTapsInsideTheHoleReachTheButtonBelow) {
  struct Case {
    const char* what;
    nlohmann::json material;
  } cases[] = {
      {"rectangle", {{"shader", "UI/Guide/RectGuide"}, {"_Center", {100, 200}}, {"_SliderX", 150}, {"_SliderY", 80}}},
      {"circle", {{"shader", "UI/Guide/CircleGuide"}, {"_Center", {100, 200}}, {"_Slider", 80}}},
  };
  for (const Case& c : cases) {
    // Each case needs its own scene, or the previous case's mask would still be there to take the
    // hits.
    engine::World::Clear();
    Overlay(c.material);
    // The canvas's centre is the screen's: the hole's centre is at (640, 1160).
    const float right = c.material.contains("_SliderX") ? 150 : 80;
    for (const Vector2 inside : {Vector2{640, 1160}, Vector2{640 + right - 0.5f, 1160}, Vector2{640, 1160 - 79.5f},
                                 Vector2{640 - right + 0.5f, 1160}, Vector2{640, 1160 + 79.5f}})
      EXPECT_EQ(TopAt(inside), "Target") << c.what << " at " << inside.x << ", " << inside.y;
    // For the circle, x = 721 is still over the button, which reaches 790, so only the mask can be
    // what stops the hit there.
    for (const Vector2 outside : {Vector2{640 + right + 1, 1160}, Vector2{640, 1160 - 81}, Vector2{640 - right - 1, 1160},
                                  Vector2{640, 1160 + 81}, Vector2{100, 100}})
      EXPECT_EQ(TopAt(outside), "Mask") << c.what << " at " << outside.x << ", " << outside.y;

    Tap({640 + right + 1, 1160});
    EXPECT_EQ(clicks, 0) << c.what << ": a tap one pixel off the edge is swallowed";
    Tap({640 + right - 1, 1160});
    EXPECT_EQ(clicks, 1) << c.what << ": a tap inside the hole presses the button";
    // The fixture lives through both cases, so the tally must start again from zero.
    clicks = 0;
  }
}

TEST_F(OverlayMaterial, TheRectanglesRoundedCornersAreOutsideTheHole) {
  Overlay({{"shader", "UI/Guide/RectGuide"}, {"_Center", {100, 200}}, {"_SliderX", 150}, {"_SliderY", 80}, {"_Corner", 20}});
  // The corner arc is centred at (130, 60) from the hole's centre. This point is (19, 19) from
  // there, about 26.9 and over the radius of 20; the next is (10, 10), about 14.1 and within it.
  EXPECT_EQ(TopAt({640 + 149, 1160 + 79}), "Mask");  // in the square, past the arc
  EXPECT_EQ(TopAt({640 + 140, 1160 + 70}), "Target");
}

TEST_F(OverlayMaterial, TheHoleMovesWithItsPropertiesAndShowsInTheDrawList) {
  engine::Image* mask = Overlay({{"shader", "UI/Guide/CircleGuide"}, {"_Center", {0, 0}}, {"_Slider", 0}});
  EXPECT_EQ(TopAt({540, 960}), "Mask") << "a hole of no size lets nothing through";
  // Changing the material in place is enough: the next raycast already uses the new values.
  mask->material()->SetVector("_Center", {100, 200, 0, 0});
  mask->material()->SetFloat("_Slider", 80);
  EXPECT_EQ(TopAt({640, 1160}), "Target");
  EXPECT_EQ(TopAt({540, 960}), "Mask");

  // Stays empty if the mask is not listed or has no hole, so the assertion must come before the
  // reads.
  std::optional<engine::Hole> drawn;
  for (const auto& item : engine::CollectUiDrawList())
    if (item.image == mask) drawn = item.hole;
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->shape, engine::HoleShape::Circle);
  // The draw list holds screen positions, not canvas ones: (540 + 100, 960 + 200).
  EXPECT_EQ(drawn->center, (Vector2{640, 1160}));
  EXPECT_FLOAT_EQ(drawn->halfSize.x, 80);
  EXPECT_GT(drawn->feather, 0) << "the overlay fades in around the hole";

  // Without a material the image is solid again, even where the hole was.
  mask->setMaterial(nullptr);
  EXPECT_EQ(TopAt({640, 1160}), "Mask");
}

TEST_F(OverlayMaterial, AHoleOnAScaledCanvasIsInCanvasUnits) {
  // A 540 × 960 screen: canvas units are half a pixel.
  engine::Screen::SetSize(540, 960);
  Overlay({{"shader", "UI/Guide/RectGuide"}, {"_Center", {100, 200}}, {"_SliderX", 150}, {"_SliderY", 80}});
  // The centre offset (100, 200) becomes (50, 100) pixels and the half width 150 becomes 75, so 74
  // is inside and 76 outside.
  EXPECT_EQ(TopAt({270 + 50 + 74, 480 + 100}), "Target");
  EXPECT_EQ(TopAt({270 + 50 + 76, 480 + 100}), "Mask");
}

TEST(HoleContour, RingsPairPointForPointAtEveryOutset) {
  engine::Hole rect{engine::HoleShape::Rectangle, {10, 20}, {30, 15}, 5, 8};
  const auto edge = rect.Contour(0, 32), outer = rect.Contour(8, 32);
  ASSERT_EQ(edge.size(), 32u);
  ASSERT_EQ(outer.size(), 32u);
  for (size_t i = 0; i < edge.size(); ++i) {
    // Points of equal index must belong together, so that the two rings can be compared pair by
    // pair; at outset 8 each pair is 8 apart, on corners and straight sides alike.
    EXPECT_NEAR((outer[i] - edge[i]).Magnitude(), 8, 1e-3f) << i;
    // On the edge: inside by a hair, outside a hair beyond it.
    const Vector2 out = (edge[i] - rect.center) * 1.001f + rect.center;
    const Vector2 in = (edge[i] - rect.center) * 0.999f + rect.center;
    EXPECT_TRUE(rect.Contains(in) && !rect.Contains(out)) << i;
  }
  engine::Hole circle{engine::HoleShape::Circle, {0, 0}, {12, 12}, 0, 4};
  // Radius 12 plus outset 4 puts every point 16 from the centre.
  for (const Vector2 p : circle.Contour(4, 16)) EXPECT_NEAR(p.Magnitude(), 16, 1e-3f);
}
