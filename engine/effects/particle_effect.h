#pragma once
// A particle effect: it plays for its duration (round after round while looping),
// starts when it becomes active if it plays on awake, emits and moves its particles
// (particle_system.h) while it plays, and reports when it has stopped: once its last
// round is over and its last particle has died. An effect that emits nothing stops when
// its round ends.
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/effects/particle_system.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  float duration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
  bool loop() const { return loop_; }
  // Turning the loop off lets the current round finish, then the effect stops.
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }

  // From the start; after Pause it resumes where it stood instead.
  void Play();
  // Holds the effect where it stands, its particles frozen, until the next Play.
  void Pause();
  bool isPaused() const { return paused_; }
  // Stops at once, its particles gone; the stopped handler runs when something was
  // playing.
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }
  // Still emitting: the last round is not over.
  bool isEmitting() const { return playing_ && emitting_; }
  float time() const { return time_; }  // into the current round

  const ParticleSettings& settings() const { return settings_; }
  const std::vector<Particle>& particles() const { return system_.particles(); }
  // Among the world's drawings, a higher order is drawn over a lower one.
  int sortingOrder() const { return sortingOrder_; }

  std::function<void(ParticleEffect&)> onStopped;

  // "duration", "loop", "playOnAwake", "sortingOrder" and the particle settings.
  void Configure(const Params& params) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Emits what the round asks for from `from` to `to` seconds into it: the steady rate
  // and every burst due in that span (its end too when the round ends there for good).
  void EmitBetween(float from, float to, bool lastOfRound);
  Emitter Here() const;

  float duration_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float owed_ = 0;  // part of a particle the rate has earned but not emitted
  int sortingOrder_ = 0;
  ParticleSettings settings_;
  ParticleSystem system_;
};

}  // namespace engine
