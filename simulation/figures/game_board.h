#pragma once
// The tile board of a guest room. It knows what stands on each tile (nothing, the bed's
// destination, a wall of furniture or a spawn point), keeps each tile's next step toward
// the destination by a breadth-first search from it, and refuses a wall that would cut a
// free tile, or the entry tile the guests come in on, off from the bed. Its state is never
// saved: it is built again on each start from the saved bed and furniture.
#include <deque>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "simulation/figures/game_tile.h"

struct BoardSize {
  int columns = 18, rows = 18;
};

// A tile's column and row.
struct TileXY {
  int column = 0, row = 0;
};

class GameBoard : public engine::Component {
 public:
  // Guests come in on tile 4; the spawn points are tiles 3, 4 and 5; a new piece that
  // finds no free place goes to tile 90.
  static constexpr int kInPoint = 4;
  static constexpr int kSpawnPoints[] = {3, 4, 5};
  static constexpr int kNoWorkableIndex = 90;

  int roomId = 0;
  std::string tilePrefab;
  BoardSize size;
  std::vector<GameTile*> tiles;
  std::deque<GameTile*> searchFrontier;
  std::vector<GameTile*> spawnPoints;
  engine::Handle<GameTileContentFactory> contentFactory;
  bool showPaths = false;

  void Configure(const engine::Params& params) override;

  // Builds the tiles from the template, then puts the bed's destination and the spawn points.
  void Initialize(BoardSize boardSize, GameTileContentFactory* factory);
  void Clear();
  void LoadUserData();

  // The tile of an index, or none outside the board.
  GameTile* TileAt(int index) const;
  GameTile* GetInPoint() const { return TileAt(kInPoint); }
  // Column and row of an index.
  TileXY GetXYByIndex(int index) const;
  // The tiles a piece of xLength x yLength anchored at `index` covers, from the anchor's
  // row downward, left to right; empty when the footprint leaves the board.
  std::vector<GameTile*> GetGameTiles(int index, int xLength, int yLength) const;
  // Where a piece stands: the middle of its footprint, z = y; (0, 0, 0) without one.
  engine::Vector3 GetDragGameobjectCenterPos(int index, int xLength, int yLength) const;
  // The first anchor whose footprint is all free; 90 when there is none.
  int GetWorkableIndex(int xLength, int yLength) const;
  // The bed footprint's tile nearest the entry tile (upper row, then left, on a tie).
  int GetDestinationIndexByBed(int bedIndex, bool isRotate) const;
  void SetDestinationWithBed(int bedIndex, bool isRotate);

  void ToggleDestination(GameTile* tile);
  void ToggleWall(GameTile* tile);
  void ToggleEmpty(GameTile* tile);
  void ToggleSpawnPoint(GameTile* tile);
  bool FindPaths();
  void ClearAllColor();
  void ShowPaths(bool show);

 private:
  void Put(GameTile& tile, GameTileContentType type);
};
