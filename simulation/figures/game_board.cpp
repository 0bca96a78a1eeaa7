/*
 * Builds a grid of linked tiles and keeps a path field over it. Initialize creates the tiles,
 * empties them and then loads the saved bed, so the first search runs on a complete grid. The
 * Toggle methods change a tile's content, and those that alter destinations or walls run FindPaths
 * again; its result decides whether a new wall may stay. Footprint queries share one anchor rule
 * and are used to place pieces, find free room and choose the bed's destination.
 */
#include "simulation/figures/game_board.h"

#include <limits>
#include <string>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/resources.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/math/easy_math.h"
#include "frame/save/equipment_data.h"
#include "simulation/figures/drag_gameobject.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

// Tiles of a row step 0.3305 units east; each row lies 0.26 higher and 0.58 of a tile west.
constexpr float kTileWidth = 0.3305f, kRowRise = 0.26f, kRowLean = 0.58f, kCentring = 0.2f;

}  // namespace

void GameBoard::Configure(const engine::Params& params) {
  roomId = params.value("roomId", roomId);
  tilePrefab = params.name("tilePrefab", "template", tilePrefab);
}

void GameBoard::Initialize(BoardSize boardSize, GameTileContentFactory* factory) {
  size = boardSize;
  contentFactory = factory ? factory->handle<GameTileContentFactory>() : engine::Handle<GameTileContentFactory>{};
  const nlohmann::json* tileTemplate = engine::Resources::LoadJson(tilePrefab);
  if (!tileTemplate) {
    Debuger::LogError("board " + std::to_string(roomId) + " has no tile template \"" + tilePrefab + "\"");
    return;
  }
  // Shifts the grid so that it lies roughly about the board's origin: 18 columns give an offset of
  // 0.2 * 17 = 3.4.
  const float ox = kCentring * static_cast<float>(size.columns - 1), oy = kCentring * static_cast<float>(size.rows - 1);
  tiles.assign(static_cast<size_t>(size.columns * size.rows), nullptr);
  for (int j = 0, i = 0; j < size.rows; ++j) {
    for (int k = 0; k < size.columns; ++k, ++i) {
      engine::GameObject* object = engine::World::Instantiate(*tileTemplate, &gameObject());
      GameTile* tile = object ? object->GetComponent<GameTile>() : nullptr;
      if (!tile) {
        Debuger::LogError("the tile template \"" + tilePrefab + "\" makes no tile");
        // Other methods dereference the entries unchecked, so a partly filled list is emptied.
        tiles.clear();
        return;
      }
      tiles[static_cast<size_t>(i)] = tile;
      // Column 2 of row 1 lies at x = (2 - 0.58) * 0.3305 = 0.469 and y = 0.26, before the
      // centring offset is taken off.
      object->transform().setLocalPosition(
          {(static_cast<float>(k) - kRowLean * static_cast<float>(j)) * kTileWidth - ox, kRowRise * static_cast<float>(j) - oy, 0});
      tile->Index = i;
      if (engine::GameObject* label = object->Find("Text"))
        if (auto* text = label->GetComponent<engine::WorldText>()) text->setText(std::to_string(i));
      // Only tiles already built are linked, the one to the west and the one a row below, so each
      // neighbouring pair is joined once.
      if (k > 0) MakeEastWestNeighbors(*tile, *tiles[static_cast<size_t>(i - 1)]);
      if (j > 0) MakeNorthSouthNeighbors(*tile, *tiles[static_cast<size_t>(i - size.columns)]);
    }
  }
  Clear();
  // The arrows and the numbers are the board's own bookkeeping: a player sees the room's
  // floor, and while placing a piece only its footprint's colours.
  ShowPaths(false);
  LoadUserData();
}

void GameBoard::Clear() {
  GameTileContentFactory* factory = contentFactory.get();
  for (GameTile* tile : tiles) tile->SetContent(factory ? factory->Get(GameTileContentType::Empty) : nullptr);
  spawnPoints.clear();
}

void GameBoard::LoadUserData() {
  const std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(roomId);
  // The bed is the room's second slot, so a shorter list leaves the board without a destination.
  // The destination goes in before the spawn points because both need an empty tile, and the bed
  // thus wins a shared one.
  if (slots && slots->size() > 1) {
    const EquipmentData& bed = (*slots)[1];
    ToggleDestination(TileAt(GetDestinationIndexByBed(bed.tileIndex, bed.isRotate)));
  }
  for (int spawn : kSpawnPoints) ToggleSpawnPoint(TileAt(spawn));
}

// Null outside the board is a normal answer: the Toggle methods accept it and do nothing.
GameTile* GameBoard::TileAt(int index) const {
  return index >= 0 && index < static_cast<int>(tiles.size()) ? tiles[static_cast<size_t>(index)] : nullptr;
}

TileXY GameBoard::GetXYByIndex(int index) const { return {index % size.columns, index / size.columns}; }

// The anchor is the footprint's upper left tile, since higher rows lie further up. On 18 columns,
// index 90 is column 0 of row 5, and a 2 x 3 piece there covers 90, 91, 72, 73, 54 and 55. The
// bounds are checked by column and row because a plain index would run on into the next row.
std::vector<GameTile*> GameBoard::GetGameTiles(int index, int xLength, int yLength) const {
  if (index < 0 || xLength < 1 || yLength < 1) return {};
  const TileXY anchor = GetXYByIndex(index);
  if (anchor.column + xLength - 1 >= size.columns || anchor.row - yLength + 1 < 0 || anchor.row >= size.rows) return {};
  std::vector<GameTile*> footprint;
  for (int row = anchor.row; row > anchor.row - yLength; --row)
    for (int column = anchor.column; column < anchor.column + xLength; ++column)
      if (GameTile* tile = TileAt(row * size.columns + column)) footprint.push_back(tile);
  return footprint;
}

engine::Vector3 GameBoard::GetDragGameobjectCenterPos(int index, int xLength, int yLength) const {
  const std::vector<GameTile*> footprint = GetGameTiles(index, xLength, yLength);
  if (footprint.empty()) return {0, 0, 0};
  engine::Vector3 sum{0, 0, 0};
  for (const GameTile* tile : footprint) sum = sum + tile->transform().position();
  const float n = static_cast<float>(footprint.size());
  const engine::Vector3 centre{sum.x / n, sum.y / n, 0};
  return {centre.x, centre.y, centre.y};
}

// Anchors are tried in index order, from the bottom row up. Spawn points and the destination count
// as occupied, just like walls. The fallback index is returned without checking that the footprint
// fits there.
int GameBoard::GetWorkableIndex(int xLength, int yLength) const {
  for (int index = 0; index < static_cast<int>(tiles.size()); ++index) {
    const std::vector<GameTile*> footprint = GetGameTiles(index, xLength, yLength);
    if (footprint.empty()) continue;
    bool free = true;
    for (const GameTile* tile : footprint) free = free && tile->ContentType() == GameTileContentType::Empty;
    if (free) return index;
  }
  return kNoWorkableIndex;
}

int GameBoard::GetDestinationIndexByBed(int bedIndex, bool isRotate) const {
  int xLength = 1, yLength = 1;
  GameMap* map = GlobalManager::instance().GameMap();
  AroundEnvironment* around = map ? map->MyEnvironment.get() : nullptr;
  engine::GameObject* bed = around ? around->FindGoByRoomidAndEquipmentId(roomId, "1") : nullptr;
  if (DragGameobject* piece = bed ? bed->GetComponent<DragGameobject>() : nullptr) {
    // The turn is written to the bed piece itself, although this method is const, and must come
    // before the lengths are read because they depend on it. Without a bed the footprint stays 1 x
    // 1, so a valid bed index is its own answer.
    piece->IsRotate = isRotate;
    xLength = piece->XLength();
    yLength = piece->YLength();
  } else {
    Debuger::LogError("guest room " + std::to_string(roomId) + " has no bed to find its destination by");
  }
  const GameTile* entry = GetInPoint();
  const TileXY anchor = GetXYByIndex(bedIndex);
  // Tile 0 is the answer when no footprint tile lies on the board or the entry tile is missing.
  int best = 0;
  float nearest = std::numeric_limits<float>::max();
  for (int row = anchor.row; row > anchor.row - yLength; --row) {
    for (int column = anchor.column; column < anchor.column + xLength; ++column) {
      const GameTile* tile = TileAt(row * size.columns + column);
      if (!tile || !entry) continue;
      const engine::Vector3 a = tile->transform().position(), b = entry->transform().position();
      const float d = EasyMath::TwoPointDistanceSquare({a.x, a.y}, {b.x, b.y});
      if (d < nearest) {
        nearest = d;
        best = tile->Index;
      }
    }
  }
  Debuger::Log("最佳位置" + std::to_string(best));
  return best;
}

void GameBoard::SetDestinationWithBed(int bedIndex, bool isRotate) {
  ToggleDestination(TileAt(GetDestinationIndexByBed(bedIndex, isRotate)));
}

void GameBoard::Put(GameTile& tile, GameTileContentType type) {
  GameTileContentFactory* factory = contentFactory.get();
  tile.SetContent(factory ? factory->Get(type) : nullptr);
}

// This only adds a destination. An earlier one stays until ToggleEmpty removes it, and with
// several the search starts from all of them.
void GameBoard::ToggleDestination(GameTile* tile) {
  if (!tile || tile->ContentType() != GameTileContentType::Empty) return;
  Put(*tile, GameTileContentType::Destination);
  FindPaths();
}

void GameBoard::ToggleWall(GameTile* tile) {
  if (!tile || tile->ContentType() != GameTileContentType::Empty) return;
  Put(*tile, GameTileContentType::Wall);
  // The wall is placed first and judged by the search. On a refusal the second search is needed,
  // because the failed one left paths computed around the wall. Without a destination the search
  // fails too, so a destination must exist before any wall can stand.
  if (FindPaths()) return;
  Put(*tile, GameTileContentType::Empty);
  FindPaths();
}

void GameBoard::ToggleEmpty(GameTile* tile) {
  if (!tile) return;
  const GameTileContentType type = tile->ContentType();
  // Spawn points are left alone here, as they also have to leave the spawnPoints list.
  if (type != GameTileContentType::Destination && type != GameTileContentType::Wall) return;
  Put(*tile, GameTileContentType::Empty);
  FindPaths();
}

void GameBoard::ToggleSpawnPoint(GameTile* tile) {
  if (!tile) return;
  if (tile->ContentType() == GameTileContentType::Empty) {
    Put(*tile, GameTileContentType::SpawnPoint);
    // The list and the tile's content change together. The last remaining spawn point cannot be
    // toggled off.
    spawnPoints.push_back(tile);
  } else if (tile->ContentType() == GameTileContentType::SpawnPoint && spawnPoints.size() > 1) {
    std::erase(spawnPoints, tile);
    Put(*tile, GameTileContentType::Empty);
  }
}

// Every path is reset before the search, and all destinations enter the queue at the start. Taking
// tiles from the front and adding at the back spreads the search outward in rings, nearest tiles
// first. A false result leaves the new, incomplete paths in place, so the caller has to undo its
// change and search again.
bool GameBoard::FindPaths() {
  searchFrontier.clear();
  for (GameTile* tile : tiles) {
    if (tile->ContentType() == GameTileContentType::Destination) {
      tile->BecomeDestination();
      searchFrontier.push_back(tile);
    } else {
      tile->ClearPath();
    }
  }
  if (searchFrontier.empty()) return false;
  while (!searchFrontier.empty()) {
    GameTile* tile = searchFrontier.front();
    searchFrontier.pop_front();
    // The Grow calls are queued unchecked, so null entries are dropped here.
    if (!tile) continue;
    searchFrontier.push_back(tile->GrowPathWest());
    searchFrontier.push_back(tile->GrowPathSouth());
    searchFrontier.push_back(tile->GrowPathEast());
    searchFrontier.push_back(tile->GrowPathNorth());
  }
  // Only empty tiles must have a path; walls and spawn points are passed over, which is why the
  // entry tile gets its own check below.
  for (const GameTile* tile : tiles) {
    if (tile->ContentType() == GameTileContentType::Empty && !tile->HasPath()) {
      Debuger::Log(std::to_string(tile->Index));
      return false;
    }
  }
  // Guests come in on the entry tile, so it must lead to the bed as well.
  if (const GameTile* entry = GetInPoint(); entry && !entry->HasPath()) {
    Debuger::Log(std::to_string(entry->Index));
    return false;
  }
  if (showPaths)
    for (GameTile* tile : tiles) tile->ShowPath();
  return true;
}

void GameBoard::ClearAllColor() {
  for (GameTile* tile : tiles) tile->SetNoColor();
}

void GameBoard::ShowPaths(bool show) {
  // The flag is kept so that later successful searches redraw the arrows.
  showPaths = show;
  for (GameTile* tile : tiles) show ? tile->ShowPath() : tile->HidePath();
}
