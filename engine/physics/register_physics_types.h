#pragma once
// Colliders and cameras under the names scene and template files use: "BoxCollider"
// ("center", "size", "enabled") and "Camera" ("orthographicSize", "main",
// "nearClipPlane", "farClipPlane").
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
