/*
 * Places children in equal cells, row by row from the top left. Columns decides where rows wrap,
 * PreferredSize turns that into the space needed, and Arrange uses both to align the block and
 * position each child.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::Configure(const Params& params) {
  LayoutGroup::Configure(params);
  cellSize_ = params.vector2("cellSize", cellSize_);
  spacing_ = params.vector2("spacing", spacing_);
  setConstraint(params.enumeration("constraint", constraint_,
                                   {{"Flexible", Constraint::Flexible},
                                    {"FixedColumnCount", Constraint::FixedColumnCount},
                                    {"FixedRowCount", Constraint::FixedRowCount}}),
                params.value("constraintCount", count_));
}

void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
  constraint_ = constraint;
  // Columns divides by the count, so it is kept at 1 or more.
  count_ = std::max(1, count);
}

int GridLayoutGroup::Columns(int children) const {
  switch (constraint_) {
    case Constraint::FixedColumnCount: return count_;
    // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (children + count_ - 1) / count_);
    case Constraint::Flexible: break;
  }
  const Padding p = padding();
  const float width = Self().size().x - p.left - p.right;
  const float per = cellSize_.x + spacing_.x;
  // The last column has no gap after it, so one gap is added to the width: 320 units with cells of
  // 100 and gaps of 10 give 330 / 110 = 3 columns. The 0.001 keeps an exact fit from losing a
  // column to rounding.
  return per > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / per))) : 1;
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(Children().size());
  // Two children in a grid of 3 fixed columns ask for the width of 2. An empty grid asks for one
  // cell's width and no rows.
  const int columns = std::max(1, std::min(Columns(n), std::max(n, 1)));
  const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  const Padding p = padding();
  auto span = [](int cells, float cell, float gap) {
    return cells == 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
  };
  return {p.left + p.right + span(columns, cellSize_.x, spacing_.x), p.top + p.bottom + span(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Arrange() {
  const auto children = Children();
  const int n = static_cast<int>(children.size());
  const int columns = Columns(n);
  const Vector2 needed = PreferredSize();
  const Vector2 area = Self().size();
  const Vector2 align = TextAnchorFraction(childAlignment());
  const Padding p = padding();
  // The needed size already includes the padding, so only the space left over is shared out: with
  // 400 available, 320 needed and a fraction of 0.5, the block moves 40 to the right.
  const Vector2 start{p.left + (area.x - needed.x) * align.x, p.top + (area.y - needed.y) * align.y};
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1, both counted from 0.
    const int column = i % columns, row = i / columns;
    const Vector2 inset{start.x + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                        start.y + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
    children[static_cast<size_t>(i)]->SetInsetAndSizeFromTopLeft(inset, cellSize_);
  }
}

}  // namespace engine
