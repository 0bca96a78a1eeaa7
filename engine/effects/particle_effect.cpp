#include "engine/effects/particle_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/time.h"

namespace engine {

void ParticleEffect::Play() {
  playing_ = true;
  time_ = 0;
}

void ParticleEffect::Stop() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0;
  if (onStopped) onStopped(*this);
}

void ParticleEffect::Configure(const Params& params) {
  setDuration(params.value("duration", duration_));
  loop_ = params.value("loop", loop_);
  playOnAwake_ = params.value("playOnAwake", playOnAwake_);
}

void ParticleEffect::OnEnable() {
  if (playOnAwake_) Play();
}

// An inactive effect shows nothing and has nothing left to report.
void ParticleEffect::OnDisable() {
  playing_ = false;
  time_ = 0;
}

void ParticleEffect::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (time_ < duration_) return;
  if (loop_ && duration_ > 0) {
    time_ = std::fmod(time_, duration_);
    return;
  }
  Stop();
}

}  // namespace engine
