/*
 * Holds one board square's links, path step, content and marks. A path search clears the tiles,
 * makes its roots destinations, then grows from tile to neighbour: distance counts up away from
 * the root while nextOnPath points back toward it. ShowPath only reads those two results, so it
 * belongs after the search.
 */
#include "simulation/figures/game_tile.h"

#include "engine/game_object.h"
#include "engine/params.h"

void GameTile::Configure(const engine::Params& params) {
  params.reference("arrow", arrow);
  params.reference("green", green);
  params.reference("red", red);
  params.reference("grey", grey);
}

// The tile gives up its old content before it takes the new one; null just leaves it empty. The
// position copied is the local one, so tile and content coincide only where their parents' frames
// agree.
void GameTile::SetContent(GameTileContent* content) {
  if (GameTileContent* old = content_.get()) old->Recycle();
  content_ = content ? content->handle<GameTileContent>() : engine::Handle<GameTileContent>{};
  if (content) content->transform().setLocalPosition(transform().localPosition());
}

GameTileContentType GameTile::ContentType() const {
  const GameTileContent* content = content_.get();
  return content ? content->type : GameTileContentType::Empty;
}

bool GameTile::Blocks() const {
  const GameTileContentType type = ContentType();
  return type == GameTileContentType::Wall || type == GameTileContentType::Tower;
}

void GameTile::BecomeDestination() {
  distance = 0;
  nextOnPath = nullptr;
}

void GameTile::ClearPath() {
  distance = kUnreached;
  nextOnPath = nullptr;
}

// A wall is reached, so it has a distance, but the search goes no further from it.
GameTile* GameTile::GrowPathTo(GameTile* neighbour) {
  // Refusing a neighbour that has a path means a tile is reached once and keeps its first
  // distance. The check on this tile also keeps kUnreached, which is INT_MAX, from overflowing in
  // the addition below.
  if (!HasPath() || !neighbour || neighbour->HasPath()) return nullptr;
  neighbour->distance = distance + 1;
  neighbour->nextOnPath = this;
  return neighbour->Blocks() ? nullptr : neighbour;
}

void GameTile::ShowPath() {
  engine::GameObject* mark = arrow.get();
  if (!mark) return;
  // A root has no next tile to point at, and a blocking tile is not walked through.
  if (distance == 0 || Blocks()) {
    mark->SetActive(false);
    return;
  }
  mark->SetActive(true);
  const float angle = nextOnPath == north  ? kNorthAngle
                      : nextOnPath == east  ? kEastAngle
                      : nextOnPath == south ? kSouthAngle
                                            : kWestAngle;
  mark->transform().setLocalEulerAngles({0, 0, angle});
}

void GameTile::HidePath() {
  if (engine::GameObject* mark = arrow.get()) mark->SetActive(false);
}

// Marks are compared by address, so the caller must pass the member itself, not a copy. SetNoColor
// passes a temporary, which matches none of the three, and so switches them all off.
void GameTile::ShowMark(const engine::Handle<engine::GameObject>& shown) {
  for (const engine::Handle<engine::GameObject>* mark : {&green, &red, &grey})
    if (engine::GameObject* object = mark->get()) object->SetActive(mark == &shown);
}

void MakeEastWestNeighbors(GameTile& east, GameTile& west) {
  west.east = &east;
  east.west = &west;
}

void MakeNorthSouthNeighbors(GameTile& north, GameTile& south) {
  south.north = &north;
  north.south = &south;
}
