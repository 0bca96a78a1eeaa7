/*
 * Ties a resource path to a clip id held by the current audio device. The id is valid only for the
 * device generation it was loaded under, so each use compares generations, and deviceClip loads
 * the data again when they differ.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/resources.h"

namespace engine {

const char* LoadStateName(AudioDataLoadState state) {
  switch (state) {
    case AudioDataLoadState::Unloaded: return "Unloaded";
    case AudioDataLoadState::Loading: return "Loading";
    case AudioDataLoadState::Loaded: return "Loaded";
    case AudioDataLoadState::Failed: return "Failed";
  }
  return "Unloaded";
}

namespace {
const std::vector<std::string> kClipExtensions = {".ogg", ".wav", ".mp3"};
}  // namespace

bool AudioClip::Exists(std::string_view path) {
  return Resources::IsSafePath(path) && Resources::Resolve(path, kClipExtensions).has_value();
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  const auto file = Resources::Resolve(path, kClipExtensions);
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>(std::string(path), file->string());
  // The result is not checked: a clip whose data fails to load is still returned, in the Failed
  // state. Null means that no file was found.
  clip->LoadAudioData();
  return clip;
}

AudioClip::AudioClip(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

AudioClip::~AudioClip() { UnloadAudioData(); }

std::string AudioClip::name() const {
  // "Music/Theme" gives "Theme"; a path without a slash is returned whole.
  const auto slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioDataLoadState AudioClip::loadState() const {
  if (failed_) return AudioDataLoadState::Failed;
  return deviceClip_ != 0 && generation_ == AudioDevice::Generation() ? AudioDataLoadState::Loaded
                                                                       : AudioDataLoadState::Unloaded;
}

bool AudioClip::LoadAudioData() {
  if (loadState() == AudioDataLoadState::Loaded) return true;
  // An id left from an earlier generation is forgotten, not unloaded, as it means nothing to the
  // current device.
  deviceClip_ = 0;
  const auto loaded = AudioDevice::Current().LoadClip(path_, file_);
  generation_ = AudioDevice::Generation();
  deviceClip_ = loaded.id;
  // Id 0 marks failure. A later call tries again, and length_ keeps its previous value.
  failed_ = loaded.id == 0;
  if (!failed_) length_ = loaded.lengthSeconds;
  return !failed_;
}

void AudioClip::UnloadAudioData() {
  if (deviceClip_ != 0 && generation_ == AudioDevice::Generation()) AudioDevice::Current().UnloadClip(deviceClip_);
  deviceClip_ = 0;
  failed_ = false;
}

int AudioClip::deviceClip() { return LoadAudioData() ? deviceClip_ : 0; }

}  // namespace engine
