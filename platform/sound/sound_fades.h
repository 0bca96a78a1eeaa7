#pragma once
// The sound player's own fade stepper: a value moved from a start to a target over a
// duration with an ease, after an optional delay, advanced once per frame. Fades are
// grouped by the object they act on, so a new play or stop can cancel that object's
// running fades.
#include <functional>
#include <optional>
#include <vector>

#include "platform/sound/sound_ease.h"

class SoundFades {
 public:
  struct Fade {
    const void* owner = nullptr;
    std::function<float()> get;        // read when the fade starts, unless `from` is given
    std::function<void(float)> set;
    std::optional<float> from;
    float to = 0;
    float duration = 0;
    float delay = 0;
    SoundEase ease = SoundEase::Linear;
    std::function<void()> onComplete;  // runs once the target is set
  };

  // A fade with no delay and no duration completes at once.
  static void Start(Fade fade);
  static void Step(float seconds);
  static void Cancel(const void* owner);
  static int Running(const void* owner);
  static void Clear();
};
