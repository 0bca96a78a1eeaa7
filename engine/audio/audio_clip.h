#pragma once
// A sound from the built-in resources ("Audio/Chinese/bg" finds Audio/Chinese/bg.ogg).
// Its audio data lives on the current device and can be dropped and loaded again.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };
const char* LoadStateName(AudioDataLoadState state);

class AudioClip {
 public:
  // None when no sound file is at that path (.ogg, .wav, .mp3). A file that cannot be
  // decoded gives a clip in state Failed.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Whether a clip file exists at the path, without loading it.
  static bool Exists(std::string_view path);

  AudioClip(std::string path, std::string file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return path_; }
  std::string name() const;  // the last part of the path
  float length() const { return length_; }
  AudioDataLoadState loadState() const;

  // Loads synchronously; true when the data is loaded.
  bool LoadAudioData();
  void UnloadAudioData();
  // The device's id of the data, loading it first; 0 when it cannot be loaded.
  int deviceClip();

 private:
  std::string path_;
  std::string file_;
  int deviceClip_ = 0;
  int generation_ = -1;
  float length_ = 0;
  bool failed_ = false;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
