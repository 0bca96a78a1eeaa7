#pragma once
// One square of a guest room's board: its neighbours, its step toward the bed on the
// current path, what stands on it, and the arrow and colour marks it shows.
#include <climits>

#include "engine/component.h"
#include "engine/handle.h"
#include "simulation/figures/game_tile_content.h"

namespace engine {
class GameObject;
}

class GameTile : public engine::Component {
 public:
  static constexpr int kUnreached = INT_MAX;
  // The arrow's turn about z toward each neighbour.
  static constexpr float kNorthAngle = 30, kEastAngle = 270, kSouthAngle = 210, kWestAngle = 90;

  engine::Handle<engine::GameObject> arrow, green, red, grey;
  int Index = 0;
  GameTile *north = nullptr, *east = nullptr, *south = nullptr, *west = nullptr;
  GameTile* nextOnPath = nullptr;
  int distance = kUnreached;

  void Configure(const engine::Params& params) override;

  GameTileContent* Content() const { return content_.get(); }
  // The old content goes back to its factory; the new one stands at the tile's place.
  void SetContent(GameTileContent* content);
  // Empty when the tile holds no content object.
  GameTileContentType ContentType() const;
  bool Blocks() const;

  // The search's steps: a root of the search, a tile not yet reached, and the step from
  // this tile to a neighbour (the neighbour to expand next, or none).
  void BecomeDestination();
  void ClearPath();
  GameTile* GrowPathNorth() { return GrowPathTo(north); }
  GameTile* GrowPathEast() { return GrowPathTo(east); }
  GameTile* GrowPathSouth() { return GrowPathTo(south); }
  GameTile* GrowPathWest() { return GrowPathTo(west); }
  bool HasPath() const { return distance != kUnreached; }

  void ShowPath();
  void HidePath();
  void SetColorGreen() { ShowMark(green); }
  void SetColorRed() { ShowMark(red); }
  void SetColorGrey() { ShowMark(grey); }
  void SetNoColor() { ShowMark({}); }

 private:
  GameTile* GrowPathTo(GameTile* neighbour);
  void ShowMark(const engine::Handle<engine::GameObject>& shown);

  engine::Handle<GameTileContent> content_;
};

// Links two tiles that lie side by side in a row, or one above the other.
void MakeEastWestNeighbors(GameTile& east, GameTile& west);
void MakeNorthSouthNeighbors(GameTile& north, GameTile& south);
