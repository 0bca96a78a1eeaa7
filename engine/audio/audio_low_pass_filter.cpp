/*
 * Pushes the cutoff to the AudioSources on the same object when it is set while enabled and when
 * the filter goes on or off. Sounds started later get it from their source, which asks the filter.
 */
#include "engine/audio/audio_low_pass_filter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/params.h"

namespace engine {

void AudioLowPassFilter::setCutoffFrequency(float hz) {
  cutoff_ = std::clamp(hz, kMinCutoffHz, kMaxCutoffHz);
  if (enabled()) Broadcast(true);
}

void AudioLowPassFilter::Configure(const Params& params) {
  cutoff_ = std::clamp(params.value("cutoffFrequency", cutoff_), kMinCutoffHz, kMaxCutoffHz);
}

void AudioLowPassFilter::OnEnable() { Broadcast(true); }
void AudioLowPassFilter::OnDisable() { Broadcast(false); }
void AudioLowPassFilter::OnDestroy() { Broadcast(false); }

void AudioLowPassFilter::Broadcast(bool active) const {
  // An empty cutoff tells the sources to play unfiltered.
  const std::optional<float> cutoff = active ? std::optional<float>(cutoff_) : std::nullopt;
  for (const auto& component : gameObject().components())
    if (auto* source = dynamic_cast<AudioSource*>(component.get())) source->ApplyLowPass(cutoff);
}

}  // namespace engine
