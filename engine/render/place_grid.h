#pragma once
// Numbered things by the world rectangle each covers, in square cells: what meets a
// rectangle is found by visiting the cells under it, never the things elsewhere. One that
// covers a great many cells is kept apart and always found.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

// A rectangle of the world's x and y, its edges included.
struct WorldBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class PlaceGrid {
 public:
  explicit PlaceGrid(float cellSize) : cellSize_(cellSize) {}
  // `id` covers `box` until it is taken out with the same box.
  void Insert(int id, const WorldBox& box);
  void Erase(int id, const WorldBox& box);
  // Every id whose box may meet `box`; one covering several cells comes once a cell.
  void Visit(const WorldBox& box, const std::function<void(int)>& visit) const;
  void Clear();

 private:
  struct Cells {
    long x0, y0, x1, y1;
  };
  Cells CellsOf(const WorldBox& box) const;
  static bool Spread(const Cells& cells);
  static std::uint64_t Key(long x, long y);

  float cellSize_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
  std::vector<int> spread_;  // too many cells to list it in each
};

}  // namespace engine
