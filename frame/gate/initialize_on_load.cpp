/*
 * Compares the active scene's name with "Test" before loading the game scene.
 */
#include "frame/gate/initialize_on_load.h"

#include "engine/world.h"
#include "tables/asset_names.h"

void InitializeOnLoad::Initialize() {
  if (engine::World::ActiveSceneName() != "Test") engine::World::LoadScene(asset_names::kGameScene);
}
