/*
 * Makes tile contents from templates and takes them away again. Get builds the object under the
 * factory's own object and writes the factory into originFactory; Recycle later follows that
 * handle back to Reclaim, which destroys the whole game object, not just the component.
 */
#include "simulation/figures/game_tile_content.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"

void GameTileContent::Configure(const engine::Params& params) {
  // "type" names the component itself in a file, so the content's own type is "contentType".
  type = params.enumeration("contentType", type,
                            {{"Empty", GameTileContentType::Empty},
                             {"Destination", GameTileContentType::Destination},
                             {"Wall", GameTileContentType::Wall},
                             {"SpawnPoint", GameTileContentType::SpawnPoint},
                             {"Tower", GameTileContentType::Tower}});
}

void GameTileContent::Recycle() {
  if (GameTileContentFactory* factory = originFactory.get()) {
    factory->Reclaim(*this);
  } else {
    // Reached when no factory was ever set or the one that was set is gone; the content then
    // removes its own object.
    engine::World::Destroy(&gameObject());
  }
}

void GameTileContentFactory::Configure(const engine::Params& params) {
  destinationPrefab = params.name("destinationPrefab", "template", destinationPrefab);
  emptyPrefab = params.name("emptyPrefab", "template", emptyPrefab);
  wallPrefab = params.name("wallPrefab", "template", wallPrefab);
  spawnPointPrefab = params.name("spawnPointPrefab", "template", spawnPointPrefab);
}

GameTileContent* GameTileContentFactory::Get(GameTileContentType type) {
  // Points at the factory's own string, so nothing is copied, and the name is still at hand for
  // the error message.
  const std::string* prefab = nullptr;
  switch (type) {
    case GameTileContentType::Destination: prefab = &destinationPrefab; break;
    case GameTileContentType::Empty: prefab = &emptyPrefab; break;
    case GameTileContentType::Wall: prefab = &wallPrefab; break;
    case GameTileContentType::SpawnPoint: prefab = &spawnPointPrefab; break;
    default: return nullptr;
  }
  engine::GameObject* object = engine::World::InstantiateResource(*prefab, &gameObject());
  GameTileContent* content = object ? object->GetComponent<GameTileContent>() : nullptr;
  // Two failures meet here: nothing was built, or the object built carries no GameTileContent. In
  // the second case the object has to be destroyed, or it would stay under the factory with nobody
  // holding it.
  if (!content) {
    Debuger::LogError("the tile content template \"" + *prefab + "\" makes no tile content");
    if (object) engine::World::Destroy(object);
    return nullptr;
  }
  // Set only once the content is known to exist; without it Recycle would bypass Reclaim.
  content->originFactory = handle<GameTileContentFactory>();
  return content;
}

void GameTileContentFactory::Reclaim(GameTileContent& content) { engine::World::Destroy(&content.gameObject()); }
