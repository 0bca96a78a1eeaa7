#pragma once
// What stands on a tile of a guest room's board, and the factory that makes each kind from
// its template. The contents draw nothing: the tile itself shows the path and the marks.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

enum class GameTileContentType { Empty = 0, Destination = 1, Wall = 2, SpawnPoint = 3, Tower = 4 };

class GameTileContentFactory;

class GameTileContent : public engine::Component {
 public:
  engine::Handle<GameTileContentFactory> originFactory;
  GameTileContentType type = GameTileContentType::Empty;

  void Configure(const engine::Params& params) override;
  // Back to the factory that made it, which destroys it.
  void Recycle();
};

class GameTileContentFactory : public engine::Component {
 public:
  // The templates, in the order destination, empty, wall, spawn point.
  std::string destinationPrefab, emptyPrefab, wallPrefab, spawnPointPrefab;

  void Configure(const engine::Params& params) override;

  // A new content of the type, made under the factory's own object; none for a tower, a
  // type the factory has no template for, or a template that does not build.
  GameTileContent* Get(GameTileContentType type);
  void Reclaim(GameTileContent& content);
};
