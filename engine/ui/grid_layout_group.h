#pragma once
// Children in a grid of equal cells, filled row by row from the upper left. The number
// of columns is fixed, follows from a fixed number of rows, or is as many as fit.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  // "cellSize", "spacing": [x, y]; "constraint": "Flexible" | "FixedColumnCount" |
  // "FixedRowCount"; "constraintCount": int; plus the group's parameters.
  void Configure(const Params& params) override;

  Vector2 cellSize() const { return cellSize_; }
  Vector2 spacing() const { return spacing_; }
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint constraint, int count);

  Vector2 PreferredSize() const override;
  void Arrange() override;

 private:
  int Columns(int children) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int count_ = 2;
};

}  // namespace engine
