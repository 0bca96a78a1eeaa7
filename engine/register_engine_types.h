#pragma once

namespace engine {

// Makes every component type of the engine (interface, audio, physics and cameras,
// skeletons, effects) known to scene and template files, and registers the engine's own
// resets (RegisterEngineResets).
void RegisterEngineTypes();
void RegisterEngineResets();

}  // namespace engine
