#include "frame/gate/initialize_on_load.h"

#include "engine/world.h"

void InitializeOnLoad::Initialize() {
  if (engine::World::ActiveSceneName() != "Test") engine::World::LoadScene("GameScene");
}
