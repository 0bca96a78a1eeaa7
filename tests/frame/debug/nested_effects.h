#pragma once
// An effect on "Burst" and a second one below it on the inactive child "Sparks": the
// effects the recursive play, pause and stop helpers must all reach.
#include "engine/effects/particle_effect.h"
#include "engine/game_object.h"
#include "engine/world.h"

struct NestedEffects {
  engine::GameObject* parent;
  engine::ParticleEffect* own;
  engine::ParticleEffect* child;
};

inline NestedEffects MakeNestedEffects() {
  engine::GameObject* parent = engine::World::CreateObject("Burst");
  engine::GameObject* hidden = engine::World::CreateObject("Sparks", parent);
  hidden->SetActive(false);
  auto* own = parent->AddComponent<engine::ParticleEffect>();
  auto* child = hidden->AddComponent<engine::ParticleEffect>();
  return {parent, own, child};
}
