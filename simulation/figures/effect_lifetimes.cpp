/*
 * Both components end an effect by deactivating their object, one counting frame time, the other
 * waiting for a stop callback.
 */
#include "simulation/figures/effect_lifetimes.h"

#include "engine/effects/particle_effect.h"
#include "engine/game_object.h"
#include "engine/time.h"

void ParticleNodeBuild::Update() {
  time_ += engine::Time::deltaTime();
  if (time_ > lifeTime_) gameObject().SetActive(false);
}

void ParticleSystem_money::Start() {
  auto* effect = gameObject().GetComponent<engine::ParticleEffect>();
  if (!effect) return;
  effect->setLoop(false);
  // The callback goes through a handle, so a stop reported after the component is gone does
  // nothing.
  effect->onStopped = [self = handle<ParticleSystem_money>()](engine::ParticleEffect&) {
    if (ParticleSystem_money* money = self.get()) money->gameObject().SetActive(false);
  };
}
