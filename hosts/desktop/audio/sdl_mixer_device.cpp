/*
 * Plays decoded clips on mixer channels and hands out numeric ids for clips and voices, counted
 * from 1 so that 0 can mean none. Start picks a free channel and records the pairing in both
 * directions; later calls on a voice go through ChannelOf, which compares the two records, so an
 * id whose channel has been reused does nothing. A filter is attached to a channel as an effect
 * and must stay alive as long as the mixer may call it. If opening fails, no clip loads and no
 * voice starts.
 */
#include "hosts/desktop/audio/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log.h"

namespace temple_desktop {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kFirstChannels = 16;
constexpr float kPi = 3.14159265358979f;
}  // namespace

// A one-pole low-pass per output channel, run on the mixer's thread. The cut-off is
// changed from the main thread, hence atomic.
struct SdlMixerDevice::LowPass {
  // At 1 the output equals the input; smaller values follow it more slowly.
  std::atomic<float> alpha{1};
  // The last output of each speaker channel, kept between buffers so the filtered sound has no
  // jump where they meet.
  float last[8] = {};
  int channels = 2;

  // For 1000 Hz at 44100 Hz, alpha is 1 - exp(-0.1425), about 0.133.
  void SetCutoff(float hz, int frequency) {
    alpha.store(1.0f - std::exp(-2.0f * kPi * hz / static_cast<float>(frequency)));
  }
  static void Run(int /*channel*/, void* stream, int length, void* self) {
    auto* filter = static_cast<LowPass*>(self);
    auto* samples = static_cast<Sint16*>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    const float a = filter->alpha.load();
    for (int i = 0; i < count; ++i) {
      // Samples are interleaved: in stereo, even indexes are left and odd ones right, each with
      // its own state.
      float& y = filter->last[i % filter->channels];
      // With a at 0.133 and y at 0, two samples of 1000 give about 133, then 248.
      y += a * (static_cast<float>(samples[i]) - y);
      samples[i] = static_cast<Sint16>(std::clamp(y, -32768.0f, 32767.0f));
    }
  }
};

SdlMixerDevice::SdlMixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure_ = std::string("audio: no SDL audio: ") + SDL_GetError();
    return;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
    failure_ = std::string("audio: cannot open the output: ") + Mix_GetError();
    // The destructor returns early for a device that is not open, so the subsystem is released
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // The output may run at another rate or channel count than requested; clip lengths and filter
  // cut-offs use the actual values.
  Mix_QuerySpec(&frequency_, &format, &outputChannels_);
  Mix_AllocateChannels(kFirstChannels);
  // Both vectors are indexed by mixer channel and must grow together with the mixer's channel
  // count.
  channelVoices_.assign(kFirstChannels, 0);
  lowPasses_.resize(kFirstChannels);
  open_ = true;
}

SdlMixerDevice::~SdlMixerDevice() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the mixer closes before the filters are
  // destroyed with the members.
  Mix_HaltChannel(-1);
  for (const auto& [id, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::AudioDevice::LoadedClip SdlMixerDevice::LoadClip(const std::string& resourcePath,
                                                         const std::filesystem::path& file) {
  if (!open_) return {};
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    engine::Log::Warning("audio: cannot decode " + resourcePath + ": " + Mix_GetError());
    return {};
  }
  const int id = nextClip_++;
  clips_[id] = chunk;
  // Loading converts the clip to the output format, so its byte count gives its length: at 44100
  // Hz stereo, 88200 bytes over 176400 per second is 0.5 s.
  const auto bytesPerSecond = static_cast<float>(frequency_ * outputChannels_) * static_cast<float>(sizeof(Sint16));
  return {id, static_cast<float>(chunk->alen) / bytesPerSecond};
}

void SdlMixerDevice::UnloadClip(int clip) {
  const auto found = clips_.find(clip);
  if (found == clips_.end()) return;
  // A chunk must not be freed while a channel still reads it.
  for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel)
    if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
  Mix_FreeChunk(found->second);
  clips_.erase(found);
}

// When all 16 channels are busy the count doubles to 32 and channel 16, the first new one, is
// returned. Filters are held by pointer, so resizing does not move the objects the mixer refers
// to.
int SdlMixerDevice::FreeChannel() {
  if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
  const int count = static_cast<int>(channelVoices_.size());
  Mix_AllocateChannels(count * 2);
  channelVoices_.resize(static_cast<std::size_t>(count) * 2, 0);
  lowPasses_.resize(static_cast<std::size_t>(count) * 2);
  return count;
}

int SdlMixerDevice::Start(const VoiceStart& voice) {
  const auto clip = clips_.find(voice.clip);
  if (!open_ || clip == clips_.end()) return 0;
  const int channel = FreeChannel();
  // The mixer dropped the effects of the channel's last sound when it ended.
  lowPasses_[static_cast<std::size_t>(channel)].reset();
  // Volume is set before playback so the first buffer already has the right gain; 0.5 becomes 64
  // of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(voice.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, clip->second, voice.loop ? -1 : 0) < 0) {
    engine::Log::Warning("audio: cannot play " + voice.resourcePath + ": " + Mix_GetError());
    return 0;
  }
  const int id = nextVoice_++;
  channelVoices_[static_cast<std::size_t>(channel)] = id;
  voiceChannels_[id] = channel;
  // The voice must be recorded first, since SetLowPass finds its channel through ChannelOf.
  if (voice.lowPassHz) SetLowPass(id, voice.lowPassHz);
  return id;
}

// If voice 3 ended on channel 0 and voice 9 now plays there, voice 3 still maps to channel 0, but
// the channel names 9, so the result is -1.
int SdlMixerDevice::ChannelOf(int voice) const {
  const auto found = voiceChannels_.find(voice);
  if (found == voiceChannels_.end()) return -1;
  return channelVoices_[static_cast<std::size_t>(found->second)] == voice ? found->second : -1;
}

void SdlMixerDevice::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channelVoices_[static_cast<std::size_t>(channel)] = 0;
  }
  voiceChannels_.erase(voice);
}

void SdlMixerDevice::SetPaused(int voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

void SdlMixerDevice::SetGain(int voice, float gain) {
  if (const int channel = ChannelOf(voice); channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerDevice::SetLowPass(int voice, std::optional<float> cutoffHz) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  auto& filter = lowPasses_[static_cast<std::size_t>(channel)];
  if (!cutoffHz) {
    // The effect is removed before its state is freed, or the mixer thread could run on released
    // memory.
    Mix_UnregisterEffect(channel, &LowPass::Run);
    filter.reset();
    return;
  }
  if (!filter) {
    filter = std::make_unique<LowPass>();
    // Keeps the index within the eight slots of last and the divisor above zero.
    filter->channels = std::clamp(outputChannels_, 1, 8);
    filter->SetCutoff(*cutoffHz, frequency_);
    Mix_RegisterEffect(channel, &LowPass::Run, nullptr, filter.get());
    return;
  }
  // Changing only alpha keeps the filter's history, so a moving cut-off does not restart it.
  filter->SetCutoff(*cutoffHz, frequency_);
}

bool SdlMixerDevice::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  // The mixer counts a paused channel as playing, so a paused voice gives true.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerDevice::SetMasterVolume(float volume) {
  if (open_) Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace temple_desktop
