#include "engine/render/place_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A background or a long wall: more cells than a screen shows.
constexpr long kMostCells = 64;
// Beyond this a coordinate is no place on a map (or not a number): such a box is kept apart.
constexpr float kFarthest = 1e7f;

void EraseOne(std::vector<int>& ids, int id) {
  const auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return;
  *it = ids.back();
  ids.pop_back();
}

bool Near(float v) { return v >= -kFarthest && v <= kFarthest; }

}  // namespace

PlaceGrid::Cells PlaceGrid::CellsOf(const WorldBox& box) const {
  if (!Near(box.x0) || !Near(box.x1) || !Near(box.y0) || !Near(box.y1)) return {0, 0, kMostCells, kMostCells};
  return {static_cast<long>(std::floor(box.x0 / cellSize_)), static_cast<long>(std::floor(box.y0 / cellSize_)),
          static_cast<long>(std::floor(box.x1 / cellSize_)), static_cast<long>(std::floor(box.y1 / cellSize_))};
}

bool PlaceGrid::Spread(const Cells& c) { return (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMostCells; }

std::uint64_t PlaceGrid::Key(long x, long y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

void PlaceGrid::Insert(int id, const WorldBox& box) {
  const Cells c = CellsOf(box);
  if (Spread(c)) {
    spread_.push_back(id);
    return;
  }
  for (long x = c.x0; x <= c.x1; ++x)
    for (long y = c.y0; y <= c.y1; ++y) cells_[Key(x, y)].push_back(id);
}

void PlaceGrid::Erase(int id, const WorldBox& box) {
  const Cells c = CellsOf(box);
  if (Spread(c)) {
    EraseOne(spread_, id);
    return;
  }
  for (long x = c.x0; x <= c.x1; ++x)
    for (long y = c.y0; y <= c.y1; ++y) {
      const auto cell = cells_.find(Key(x, y));
      if (cell == cells_.end()) continue;
      EraseOne(cell->second, id);
      if (cell->second.empty()) cells_.erase(cell);
    }
}

void PlaceGrid::Visit(const WorldBox& box, const std::function<void(int)>& visit) const {
  for (int id : spread_) visit(id);
  const Cells c = CellsOf(box);
  if (Spread(c)) {
    // A view wider than the cells kept: every cell is visited instead.
    for (const auto& [key, ids] : cells_)
      for (int id : ids) visit(id);
    return;
  }
  for (long x = c.x0; x <= c.x1; ++x)
    for (long y = c.y0; y <= c.y1; ++y)
      if (const auto cell = cells_.find(Key(x, y)); cell != cells_.end())
        for (int id : cell->second) visit(id);
}

void PlaceGrid::Clear() {
  cells_.clear();
  spread_.clear();
}

}  // namespace engine
