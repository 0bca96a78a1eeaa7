#pragma once
// Plays clips on the current audio device: one main clip (with loop, delay, pause) and
// any number of one-shots on top. A low-pass filter on the same object colours all of it.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
 public:
  const AudioClipRef& clip() const { return clip_; }
  void setClip(AudioClipRef clip);  // stops what plays
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }  // for the next Play
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void setMute(bool mute);

  // Positional settings are kept for hosts that place sound; the headless device does not.
  AudioRolloffMode rolloffMode() const { return rolloff_; }
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  void setRolloff(AudioRolloffMode mode, float minDistance, float maxDistance);

  void Play();
  // Starts after `seconds` of real time; counts as playing meanwhile.
  void PlayDelayed(float seconds);
  void Pause();
  void UnPause();
  // Stops the main clip and every one-shot.
  void Stop();
  // The main clip is playing or waiting for its delay (not while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);

  // From the low-pass filter on this object.
  void ApplyLowPass(std::optional<float> cutoffHz);

  void Configure(const Params& params) override;
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct OneShot {
    int voice;
    float scale;
  };
  void StartVoice();
  float Gain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyGain();
  std::optional<float> CurrentLowPass() const;

  AudioClipRef clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
  float minDistance_ = 1;
  float maxDistance_ = 500;

  int voice_ = 0;
  std::optional<float> delayLeft_;  // set while a delayed start is pending
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
