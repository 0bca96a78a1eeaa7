#pragma once
// A particle effect as the clock sees it: it plays for its duration (round after round
// while looping), starts when it becomes active if it plays on awake, and reports when
// it has stopped. Nothing is drawn headless.
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  float duration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
  bool loop() const { return loop_; }
  // Turning the loop off lets the current round finish, then the effect stops.
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  void Play();  // from the start
  // Stops at once; the stopped handler runs when something was playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }  // into the current round

  std::function<void(ParticleEffect&)> onStopped;

  void Configure(const Params& params) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float duration_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine
