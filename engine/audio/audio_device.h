#pragma once
// The seam between the engine's audio components and what makes sound. Headless runs use
// the recording NullAudioDevice; the desktop host installs an SDL2_mixer device. All
// calls come from the main thread.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  struct LoadedClip {
    int id = 0;  // 0: the file could not be decoded
    float lengthSeconds = 0;
  };
  virtual LoadedClip LoadClip(const std::string& resourcePath, const std::filesystem::path& file) = 0;
  virtual void UnloadClip(int clip) = 0;

  struct VoiceStart {
    int clip = 0;
    std::string resourcePath;
    bool loop = false;
    bool oneShot = false;
    float gain = 1;  // source volume × one-shot scale, 0 when muted
    std::optional<float> lowPassHz;
  };
  // A voice id (> 0), or 0 when nothing could be started.
  virtual int Start(const VoiceStart& voice) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void SetLowPass(int voice, std::optional<float> cutoffHz) = 0;
  // False once a voice that does not loop has played to its end, and after Stop.
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetMasterVolume(float volume) = 0;

  // The device in use; a NullAudioDevice until a host installs another.
  static AudioDevice& Current();
  // Replaces the device. Clips loaded on the old one reload on their next use.
  static void Install(std::unique_ptr<AudioDevice> device);
  // Changes with every Install, so clips can tell that their data belongs to an old device.
  static int Generation();
};

}  // namespace engine
