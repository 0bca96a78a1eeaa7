#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

using engine::Canvas;
using engine::RectTransform;
using engine::Vector2;

namespace {

nlohmann::json Cell(const std::string& name, Vector2 size) {
  return Node(name, {{{"type", "RectTransform"}, {"sizeDelta", {size.x, size.y}}}});
}

// Upper-left corner of a child in its parent's units, measured from the parent's upper-left.
Vector2 Inset(engine::GameObject& child) {
  RectTransform* rt = RectTransform::Of(child);
  const engine::Rect parent = rt->parentRect();
  const engine::Rect own = rt->rect();
  const engine::Vector3 p = child.transform().localPosition();
  return {p.x + own.x - parent.x, (parent.y + parent.height) - (p.y + own.y + own.height)};
}

}  // namespace

TEST_F(UiTest, VerticalGroupStacksChildrenInsidePaddingWithSpacing) {
  auto* canvas = MakeCanvas({Node("List",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {400, 1000}}},
                                   {{"type", "VerticalLayoutGroup"}, {"padding", {10, 10, 20, 0}}, {"spacing", 5},
                                    {"childAlignment", "UpperCenter"}}},
                                  {Cell("A", {100, 50}), Cell("B", {200, 80}), Cell("Hidden", {100, 100}), Cell("C", {380, 30})})});
  canvas->Find("List/Hidden")->SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Inset(*canvas->Find("List/A")), (Vector2{150, 20}));
  EXPECT_EQ(Inset(*canvas->Find("List/B")), (Vector2{100, 75}));
  EXPECT_EQ(Inset(*canvas->Find("List/C")), (Vector2{10, 160})) << "an inactive child takes no room";
}

TEST_F(UiTest, HorizontalGroupAlignsTheRowAndFitterSizesTheContent) {
  auto* canvas = MakeCanvas({Node("Row",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {1000, 200}}},
                                   {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}, {"childAlignment", "MiddleRight"}}},
                                  {Cell("A", {100, 50}), Cell("B", {200, 100})}),
                             Node("Fitted",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {0, 0}}},
                                   {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}, {"padding", {5, 5, 1, 1}}},
                                   {{"type", "ContentSizeFitter"}, {"horizontalFit", "PreferredSize"}, {"verticalFit", "PreferredSize"}}},
                                  {Cell("A", {100, 50}), Cell("B", {200, 100})})});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Inset(*canvas->Find("Row/A")), (Vector2{690, 75}));
  EXPECT_EQ(Inset(*canvas->Find("Row/B")), (Vector2{800, 50}));
  EXPECT_EQ(RectTransform::Of(*canvas->Find("Fitted"))->size(), (Vector2{320, 102}));
  EXPECT_EQ(Inset(*canvas->Find("Fitted/B")), (Vector2{115, 1}));
}

TEST_F(UiTest, GridFillsRowsFromTheUpperLeftAndSizesItsCells) {
  auto* canvas = MakeCanvas({Node("Grid",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {330, 500}}},
                                   {{"type", "GridLayoutGroup"}, {"cellSize", {100, 60}}, {"spacing", {10, 5}}},
                                   {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}},
                                  {Cell("A", {1, 1}), Cell("B", {1, 1}), Cell("C", {1, 1}), Cell("D", {1, 1})}),
                             Node("Columns",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {1000, 500}}},
                                   {{"type", "GridLayoutGroup"}, {"cellSize", {100, 60}}, {"constraint", "FixedColumnCount"},
                                    {"constraintCount", 2}}},
                                  {Cell("A", {1, 1}), Cell("B", {1, 1}), Cell("C", {1, 1})})});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(RectTransform::Of(*canvas->Find("Grid/A"))->size(), (Vector2{100, 60}));
  EXPECT_EQ(Inset(*canvas->Find("Grid/C")), (Vector2{220, 0})) << "three columns fit in 330";
  EXPECT_EQ(Inset(*canvas->Find("Grid/D")), (Vector2{0, 65}));
  EXPECT_EQ(RectTransform::Of(*canvas->Find("Grid"))->size().y, 125);
  EXPECT_EQ(Inset(*canvas->Find("Columns/C")), (Vector2{0, 60}));
}
