/*
 * Restarts a clock each time the component is enabled and turns the elapsed unscaled time into a
 * scale on every update.
 */
#include "screens/frame/celebration/celebration.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/common/common.h"

void Celebration::OnEnable() {
  seconds_ = 0;
  transform().setLocalScale({kPopFrom, kPopFrom, 1});
  Common::PlaySoundEffect("Common:sound_golden");
}

void Celebration::Update() {
  seconds_ += engine::Time::unscaledDeltaTime();
  const float scale = ScaleAt(seconds_);
  transform().setLocalScale({scale, scale, 1});
}

float Celebration::ScaleAt(float seconds) {
  const float half = kPopSeconds / 2;
  if (seconds < half) return kPopFrom + (kPopOver - kPopFrom) * (seconds / half);
  if (seconds < kPopSeconds) return kPopOver + (1 - kPopOver) * ((seconds - half) / half);
  // The sine is zero at kPopSeconds, so the swell takes over from exactly 1 and then stays between
  // 0.94 and 1.06.
  return 1 + kBreath * std::sin(2 * std::numbers::pi_v<float> * (seconds - kPopSeconds) / kBreathSeconds);
}
