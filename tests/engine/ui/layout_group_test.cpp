/*
 * Checks how layout groups place and size their children and how a content fitter sizes the group
 * itself. Each test builds a tree from JSON nodes, forces one canvas update, and then reads sizes
 * and insets, which are in canvas units and therefore need no scale. The early tests use children
 * of fixed size; the later ones let the group control sizes from the minimum, preferred and
 * flexible values that layout elements ask for. Padding is given as left, right, top, bottom.
 */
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
  // The position is that of the child's pivot, and the rectangles are measured from the pivots of
  // child and parent, so adding own.x to p.x gives the left edge in the parent's space.
  RectTransform* rt = RectTransform::Of(child);
  const engine::Rect parent = rt->parentRect();
  const engine::Rect own = rt->rect();
  const engine::Vector3 p = child.transform().localPosition();
  // The y axis points up, so the upper edge is y plus height, and taking the child's from the
  // parent's gives a distance that grows downward.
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
  // Centred across 400 units, A starts at (400 - 100) / 2 = 150. Down the list, A begins at the
  // top padding of 20, B at 20 + 50 + 5 = 75 and C at 75 + 80 + 5 = 160.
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
  // The row needs 100 + 10 + 200 = 310, so right alignment starts it at 1000 - 310 = 690. Each
  // child is centred in the height of 200 by itself: 75 above A and 50 above B.
  EXPECT_EQ(Inset(*canvas->Find("Row/A")), (Vector2{690, 75}));
  EXPECT_EQ(Inset(*canvas->Find("Row/B")), (Vector2{800, 50}));
  // The width is 5 + 100 + 10 + 200 + 5 = 320. The height is the tallest child plus padding, 100 +
  // 1 + 1 = 102.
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
  // The grid replaces the children's own 1 x 1 size with its cell size.
  EXPECT_EQ(RectTransform::Of(*canvas->Find("Grid/A"))->size(), (Vector2{100, 60}));
  // Three cells take 3 * 100 + 2 * 10 = 320, and a fourth would need 430, so D wraps to the next
  // row at 60 + 5 = 65.
  EXPECT_EQ(Inset(*canvas->Find("Grid/C")), (Vector2{220, 0})) << "three columns fit in 330";
  EXPECT_EQ(Inset(*canvas->Find("Grid/D")), (Vector2{0, 65}));
  // Two rows and one gap: 60 + 5 + 60 = 125, replacing the 500 the grid was given.
  EXPECT_EQ(RectTransform::Of(*canvas->Find("Grid"))->size().y, 125);
  // Two columns are forced although the width of 1000 has room for more, so the third cell opens
  // the second row.
  EXPECT_EQ(Inset(*canvas->Find("Columns/C")), (Vector2{0, 60}));
}

namespace {

// A cell that asks for sizes through a layout element.
nlohmann::json Asking(const std::string& name, nlohmann::json element, Vector2 own = {30, 30}) {
  // The element is taken by value, so adding the type leaves the caller's object alone. The own
  // size matters only on axes the group does not control.
  element["type"] = "LayoutElement";
  return Node(name, {{{"type", "RectTransform"}, {"sizeDelta", {own.x, own.y}}}, element});
}

Vector2 SizeOf(engine::GameObject& root, const char* path) { return RectTransform::Of(*root.Find(path))->size(); }

}  // namespace

TEST_F(UiTest, ARowThatControlsWidthsSharesItsRoomByPreferenceAndFlexibility) {
  // 10 of padding each side and 20 between: 40 less than the row for the three cells.
  const nlohmann::json cells = {Asking("A", {{"minWidth", 50}, {"preferredWidth", 100}}),
                                Asking("B", {{"minWidth", 80}, {"preferredWidth", 150}, {"flexibleWidth", 1}}),
                                Asking("C", {{"preferredWidth", 100}, {"flexibleWidth", 2}})};
  // Padding and gaps take 60, which leaves 540, 350, 240 and 40 for the cells. At 540, the 190
  // beyond the preferred 350 is split 1 to 2 between B and C. At 240, the row is halfway between
  // the minimums (130) and the preferred sizes (350), so each cell is halfway too: A gets 50 + 25
  // = 75. At 40, the minimums hold and the cells run past the row; C asks for no minimum and gets
  // 0.
  struct Case {
    const char* what;
    float rowWidth;
    Vector2 widths[3];  // A, B, C; y unused
  } cases[] = {
      {"room to spare goes by weight", 600, {{100, 0}, {150 + 190.0f / 3, 0}, {100 + 380.0f / 3, 0}}},
      {"exactly the preferred sizes", 410, {{100, 0}, {150, 0}, {100, 0}}},
      {"short of room, squeezed toward the minimums", 300, {{75, 0}, {115, 0}, {50, 0}}},
      {"below the minimums, the minimums", 100, {{50, 0}, {80, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    // Every case builds its own canvas, so the one from the case before is removed first.
    engine::World::Clear();
    auto* canvas = MakeCanvas({Node("Row",
                                    {{{"type", "RectTransform"}, {"sizeDelta", {c.rowWidth, 100}}},
                                     {{"type", "HorizontalLayoutGroup"}, {"padding", {10, 10, 0, 0}}, {"spacing", 20},
                                      {"childControlWidth", true}}},
                                    cells)});
    Canvas::ForceUpdateCanvases();
    const char* names[] = {"Row/A", "Row/B", "Row/C"};
    // Starts at the left padding and moves on by each expected width plus the gap, so a wrong
    // width also shows in the place of the next cell.
    float x = 10;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(SizeOf(*canvas, names[i]).x, c.widths[i].x, 1e-3f) << c.what << ": " << names[i];
      EXPECT_EQ(SizeOf(*canvas, names[i]).y, 30) << c.what << ": heights stay their own";
      EXPECT_NEAR(Inset(*canvas->Find(names[i])).x, x, 1e-3f) << c.what << ": " << names[i] << " follows the one before";
      x += c.widths[i].x + 20;
    }
  }
}

// The column has 300 - 20 - 20 = 260 units across. A child takes its preferred width up to that
// limit, a flexible one takes all of it, and forced expansion does the same for a child that asks
// for less.
TEST_F(UiTest, AColumnThatControlsBothAxesFillsAcrossWhenFlexibleOrForced) {
  auto* canvas = MakeCanvas(
      {Node("Column",
            {{{"type", "RectTransform"}, {"sizeDelta", {300, 1000}}},
             {{"type", "VerticalLayoutGroup"}, {"padding", {20, 20, 0, 0}}, {"childControlWidth", true},
              {"childControlHeight", true}, {"childAlignment", "UpperCenter"}}},
            {Asking("Narrow", {{"preferredWidth", 100}, {"preferredHeight", 40}}),
             Asking("Wide", {{"flexibleWidth", 1}, {"preferredHeight", 60}}),
             Asking("TooWide", {{"preferredWidth", 900}, {"preferredHeight", 10}}),
             Asking("Aside", {{"ignoreLayout", true}}, {77, 77}),
             // A nested row asks for what its own cells need: 2 × 50 and 10 between.
             Node("Row", {{{"type", "RectTransform"}}, {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}}},
                  {Cell("L", {50, 25}), Cell("R", {50, 35})})}),
       Node("Forced",
            {{{"type", "RectTransform"}, {"sizeDelta", {300, 1000}}},
             {{"type", "VerticalLayoutGroup"}, {"childControlWidth", true}, {"childForceExpandWidth", true}}},
            {Asking("Any", {{"preferredWidth", 10}})})});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(SizeOf(*canvas, "Column/Narrow"), (Vector2{100, 40}));
  // The left padding plus half of what is left over: 20 + (260 - 100) / 2 = 100.
  EXPECT_EQ(Inset(*canvas->Find("Column/Narrow")).x, 100) << "centred across";
  EXPECT_EQ(SizeOf(*canvas, "Column/Wide"), (Vector2{260, 60}));
  EXPECT_EQ(SizeOf(*canvas, "Column/TooWide").x, 260) << "no wider than the column";
  EXPECT_EQ(SizeOf(*canvas, "Column/Aside"), (Vector2{77, 77}));
  // The nested row reports 50 + 10 + 50 = 110 across and its tallest cell, 35, as height; the
  // column uses these as preferred sizes.
  EXPECT_EQ(SizeOf(*canvas, "Column/Row"), (Vector2{110, 35}));
  EXPECT_EQ(Inset(*canvas->Find("Column/Row")).y, 110) << "after 40, 60 and 10, the ignored cell taking no room";
  EXPECT_EQ(SizeOf(*canvas, "Forced/Any").x, 300);
  EXPECT_EQ(SizeOf(*canvas, "Forced/Any").y, 30) << "heights not controlled stay their own";
}

TEST_F(UiTest, ARowThatExpandsItsChildrenSharesTheRestEvenlyAndAFitterSeesTheirPreferences) {
  auto* canvas = MakeCanvas({Node("Row",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {500, 80}}},
                                   {{"type", "HorizontalLayoutGroup"}, {"childControlWidth", true}, {"childControlHeight", true},
                                    {"childForceExpandWidth", true}, {"childForceExpandHeight", true}}},
                                  {Asking("A", {{"preferredWidth", 100}}), Asking("B", {{"preferredWidth", 200}})}),
                             Node("Fitted",
                                  {{{"type", "RectTransform"}, {"sizeDelta", {0, 0}}},
                                   {{"type", "HorizontalLayoutGroup"}, {"spacing", 4}, {"childControlWidth", true},
                                    {"childControlHeight", true}},
                                   {{"type", "ContentSizeFitter"}, {"horizontalFit", "PreferredSize"}, {"verticalFit", "PreferredSize"}}},
                                  {Asking("A", {{"preferredWidth", 120}, {"preferredHeight", 44}}),
                                   Asking("B", {{"preferredWidth", 60}, {"minHeight", 50}})})});
  Canvas::ForceUpdateCanvases();
  // The preferred widths add up to 300 of 500, and the remaining 200 is split evenly, 100 to each
  // child. Forced height stretches both to the full 80.
  EXPECT_EQ(SizeOf(*canvas, "Row/A"), (Vector2{200, 80}));
  EXPECT_EQ(SizeOf(*canvas, "Row/B"), (Vector2{300, 80}));
  // The fitter adds up the preferred widths and the gap, 120 + 4 + 60 = 184. For the height it
  // takes the larger of A's preferred 44 and B's minimum 50, so a minimum counts even where no
  // preference is given.
  EXPECT_EQ(SizeOf(*canvas, "Fitted"), (Vector2{184, 50}));
  EXPECT_EQ(SizeOf(*canvas, "Fitted/B"), (Vector2{60, 50}));
}
