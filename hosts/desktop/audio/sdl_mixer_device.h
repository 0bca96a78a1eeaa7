#pragma once
// The desktop's audio device: SDL2_mixer chunks on mixer channels, one channel per voice,
// with the low-pass filter as a channel effect. Install it once SDL is up:
//
//   engine::AudioDevice::Install(std::make_unique<SdlMixerDevice>());
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace temple_desktop {

class SdlMixerDevice : public engine::AudioDevice {
 public:
  SdlMixerDevice();
  ~SdlMixerDevice() override;
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  // False when no audio output could be opened; the device then stays silent, and
  // `failure` says why (for the log: the device may be opened on a thread of its own).
  bool isOpen() const { return open_; }
  const std::string& failure() const { return failure_; }

  LoadedClip LoadClip(const std::string& resourcePath, const std::filesystem::path& file) override;
  void UnloadClip(int clip) override;
  int Start(const VoiceStart& voice) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetGain(int voice, float gain) override;
  void SetLowPass(int voice, std::optional<float> cutoffHz) override;
  bool IsPlaying(int voice) const override;
  void SetMasterVolume(float volume) override;

  struct LowPass;  // the filter state one channel's effect works on

 private:
  int FreeChannel();
  // The channel a voice plays on, or -1 once the channel went to another voice.
  int ChannelOf(int voice) const;

  bool open_ = false;
  std::string failure_;
  int frequency_ = 0;
  int outputChannels_ = 0;
  std::map<int, Mix_Chunk*> clips_;
  std::map<int, int> voiceChannels_;  // voice → channel
  std::vector<int> channelVoices_;    // channel → voice (0: none)
  std::vector<std::unique_ptr<LowPass>> lowPasses_;  // per channel
  int nextClip_ = 1;
  int nextVoice_ = 1;
};

}  // namespace temple_desktop
