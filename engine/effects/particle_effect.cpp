/*
 * Runs one effect's timeline and tells its particle system when to emit and move. Each Update
 * moves the living particles, emits for the span of the round just passed, and calls Stop once
 * emission is over and no particle is left. Emission and playing are separate flags because
 * particles can outlive the last round.
 */
#include "engine/effects/particle_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/game_object.h"
#include "engine/render/world_drawings.h"
#include "engine/time.h"

namespace engine {
namespace {

// FNV-1a hash of the name, so an effect without a seed of its own still draws the same sequence on
// every run.
std::uint32_t NameSeed(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

void ParticleEffect::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  playing_ = emitting_ = true;
  time_ = owed_ = 0;
  system_.Clear();
}

void ParticleEffect::Pause() {
  if (playing_) paused_ = true;
}

// The flags are cleared before the handler runs, so a handler that calls Play starts a fresh run
// that nothing here undoes.
void ParticleEffect::Stop() {
  paused_ = false;
  system_.Clear();
  if (!playing_) return;
  playing_ = emitting_ = false;
  time_ = 0;
  if (onStopped) onStopped(*this);
}

void ParticleEffect::Configure(const Params& params) {
  setDuration(params.value("duration", duration_));
  loop_ = params.value("loop", loop_);
  playOnAwake_ = params.value("playOnAwake", playOnAwake_);
  sortingOrder_ = params.value("sortingOrder", sortingOrder_);
  settings_ = ParticleSettings::Read(params);
}

void ParticleEffect::Awake() { system_.Reset(settings_.seed ? settings_.seed : NameSeed(gameObject().name())); }

void ParticleEffect::OnEnable() {
  WorldDrawings::Add(*this, WorldDrawKind::Particle);
  if (playOnAwake_) Play();
}

// An inactive effect shows nothing and has nothing left to report.
void ParticleEffect::OnDisable() {
  WorldDrawings::Remove(*this);
  playing_ = emitting_ = false;
  time_ = 0;
  system_.Clear();
}

Emitter ParticleEffect::Here() const {
  const Transform& t = transform();
  // The absolute value keeps sizes and speeds positive when the object is mirrored by a negative x
  // scale.
  return {t.position(), t.rotation(), std::abs(t.lossyScale().x)};
}

void ParticleEffect::EmitBetween(float from, float to, bool lastOfRound) {
  if (!settings_.emits() || to < from) return;
  // Fractions carry over between frames: a rate of 12 over 0.1 s earns 1.2, so one particle is
  // emitted and 0.2 stays owed.
  owed_ += settings_.rate * (to - from);
  // A hair of slack, so that a rate over a whole round never loses its last particle to
  // rounding.
  int count = static_cast<int>(owed_ + 1e-4f);
  owed_ -= static_cast<float>(count);
  for (const ParticleBurst& burst : settings_.bursts)
    if (burst.time >= from && (burst.time < to || (lastOfRound && burst.time <= to))) count += burst.count;
  if (count > 0) system_.Emit(settings_, Here(), count);
}

void ParticleEffect::Update() {
  if (!playing_ || paused_) return;
  const float dt = Time::deltaTime();
  // Moves the old particles first, so those emitted below start at age 0 and are not aged in their
  // first frame.
  system_.Advance(settings_, dt);
  if (emitting_) {
    float from = time_;
    time_ += dt;
    // Round after round while looping, each emitting in full.
    while (time_ >= duration_ && loop_ && duration_ > 0) {
      EmitBetween(from, duration_, false);
      time_ -= duration_;
      from = 0;
    }
    if (time_ < duration_) {
      EmitBetween(from, time_, false);
    } else {
      EmitBetween(from, duration_, true);
      time_ = duration_;
      emitting_ = false;
    }
  }
  if (!emitting_ && system_.particles().empty()) Stop();
}

}  // namespace engine
