/*
 * Simulates playback by arithmetic on the real-time clock, with no timer or thread. LoadClip gives
 * a clip an id and a length, Start makes a voice with a copy of that length, and the other calls
 * compare the time played with it. Starts, stops, pauses and resumes are added to the event list;
 * changes of gain or cutoff only alter the voice.
 */
#include "engine/audio/null_audio_device.h"

#include <filesystem>

#include "engine/audio/clip_length.h"
#include "engine/time.h"

namespace engine {

NullAudioDevice& NullAudioDevice::InstallNew() {
  auto device = std::make_unique<NullAudioDevice>();
  // Taken before the move, which hands over ownership but leaves the object in place. The
  // reference is good until another device is installed.
  NullAudioDevice& installed = *device;
  AudioDevice::Install(std::move(device));
  return installed;
}

AudioDevice::LoadedClip NullAudioDevice::LoadClip(const std::string& resourcePath, const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  float length = kUnknownLengthSeconds;
  // A length set by SetClipLength wins over the headers, and the default stays when neither gives
  // one.
  if (const auto found = lengthOverrides_.find(resourcePath); found != lengthOverrides_.end())
    length = found->second;
  else if (const auto read = ClipLengthSeconds(file))
    length = *read;
  const int id = nextClip_++;
  clips_[id] = length;
  return {id, length};
}

int NullAudioDevice::Start(const VoiceStart& start) {
  const auto clip = clips_.find(start.clip);
  if (clip == clips_.end()) return 0;
  // Ended voices are otherwise removed only by Stop, so they are cleared here to keep the map
  // small.
  std::erase_if(voices_, [this](const auto& entry) { return Ended(entry.second); });
  Voice voice;
  voice.info = {start.resourcePath, start.loop, start.oneShot, false, start.gain, start.lowPassHz};
  voice.length = clip->second;
  voice.startedAt = Time::realtimeSinceStartup();
  const int id = nextVoice_++;
  voices_[id] = voice;
  Record(start.oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play, voice);
  return id;
}

void NullAudioDevice::Stop(int id) {
  const auto found = voices_.find(id);
  if (found == voices_.end()) return;
  // A voice that had already run out is removed without a Stop event.
  if (!Ended(found->second)) Record(AudioEvent::Kind::Stop, found->second);
  voices_.erase(found);
}

void NullAudioDevice::SetPaused(int id, bool paused) {
  const auto found = voices_.find(id);
  // A second pause in a row must not move pausedAt, or the time already spent paused would count
  // as played.
  if (found == voices_.end() || found->second.info.paused == paused || Ended(found->second)) return;
  Voice& voice = found->second;
  const float now = Time::realtimeSinceStartup();
  if (paused)
    voice.pausedAt = now;
  else
    voice.pausedFor += now - voice.pausedAt;
  voice.info.paused = paused;
  Record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, voice);
}

void NullAudioDevice::SetGain(int id, float gain) {
  if (const auto found = voices_.find(id); found != voices_.end()) found->second.info.gain = gain;
}

void NullAudioDevice::SetLowPass(int id, std::optional<float> cutoffHz) {
  if (const auto found = voices_.find(id); found != voices_.end()) found->second.info.lowPassHz = cutoffHz;
}

bool NullAudioDevice::IsPlaying(int id) const {
  const auto found = voices_.find(id);
  return found != voices_.end() && !Ended(found->second);
}

std::vector<NullVoice> NullAudioDevice::Voices() const {
  std::vector<NullVoice> playing;
  // Ids only grow and the map is sorted by id, which gives start order.
  for (const auto& [id, voice] : voices_)
    if (!Ended(voice)) playing.push_back(voice.info);
  return playing;
}

float NullAudioDevice::Played(const Voice& voice) const {
  // Time stands still while paused. Started at 10, paused at 12 and resumed at 15, a voice has
  // played 16 - 10 - 3 = 3 seconds at 16.
  const float until = voice.info.paused ? voice.pausedAt : Time::realtimeSinceStartup();
  return until - voice.startedAt - voice.pausedFor;
}

bool NullAudioDevice::Ended(const Voice& voice) const { return !voice.info.loop && Played(voice) >= voice.length; }

void NullAudioDevice::Record(AudioEvent::Kind kind, const Voice& voice) {
  events_.push_back({kind, voice.info.clip, voice.info.loop, voice.info.gain, Time::realtimeSinceStartup()});
}

}  // namespace engine
