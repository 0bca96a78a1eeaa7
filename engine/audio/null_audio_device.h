#pragma once
// The headless audio device: it makes no sound, keeps time with the frame clock (real
// seconds since start) and records what was played so that tests can check it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Pause, Resume };
  Kind kind = Kind::Play;
  std::string clip;  // resource path
  bool loop = false;
  float gain = 0;    // at the moment of the event
  float time = 0;    // real seconds since start
  bool operator==(const AudioEvent&) const = default;
};

struct NullVoice {
  std::string clip;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  float gain = 0;
  std::optional<float> lowPassHz;
};

class NullAudioDevice : public AudioDevice {
 public:
  // Installs a fresh device and returns it.
  static NullAudioDevice& InstallNew();

  // Clip length for files whose headers say nothing (or to shorten one in a test).
  static constexpr float kUnknownLengthSeconds = 1.0f;
  void SetClipLength(const std::string& resourcePath, float seconds) { lengthOverrides_[resourcePath] = seconds; }

  const std::vector<AudioEvent>& events() const { return events_; }
  // Voices that play now (paused ones included), in start order.
  std::vector<NullVoice> Voices() const;
  float masterVolume() const { return masterVolume_; }
  int loadedClipCount() const { return static_cast<int>(clips_.size()); }

  LoadedClip LoadClip(const std::string& resourcePath, const std::filesystem::path& file) override;
  void UnloadClip(int clip) override { clips_.erase(clip); }
  int Start(const VoiceStart& voice) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetGain(int voice, float gain) override;
  void SetLowPass(int voice, std::optional<float> cutoffHz) override;
  bool IsPlaying(int voice) const override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

 private:
  struct Voice {
    NullVoice info;
    float length = 0;
    float startedAt = 0;
    float pausedAt = 0;
    float pausedFor = 0;
  };
  void Record(AudioEvent::Kind kind, const Voice& voice);
  float Played(const Voice& voice) const;
  bool Ended(const Voice& voice) const;

  std::map<std::string, float> lengthOverrides_;
  std::map<int, float> clips_;  // id → length
  std::map<int, Voice> voices_;
  std::vector<AudioEvent> events_;
  float masterVolume_ = 1;
  int nextClip_ = 1;
  int nextVoice_ = 1;
};

}  // namespace engine
