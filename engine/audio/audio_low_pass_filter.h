#pragma once
// Muffles every sound of the AudioSources on its object above the cut-off frequency.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"

namespace engine {

class AudioLowPassFilter : public Component {
 public:
  static constexpr float kDefaultCutoffHz = 5000;
  static constexpr float kMinCutoffHz = 10;
  static constexpr float kMaxCutoffHz = 22000;

  float cutoffFrequency() const { return cutoff_; }
  void setCutoffFrequency(float hz);  // clamped to 10..22000

  void Configure(const Params& params) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Broadcast(bool active) const;
  float cutoff_ = kDefaultCutoffHz;
};

}  // namespace engine
