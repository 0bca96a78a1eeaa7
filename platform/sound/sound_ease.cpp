/*
 * Turns a curve id into an easing curve and evaluates that curve for the share of time passed. An
 * unknown id falls back to a straight line.
 */
#include "platform/sound/sound_ease.h"

#include <algorithm>
#include <cmath>

SoundEase SoundEaseFromId(int curveId) {
  switch (curveId) {
    case 2:
      return SoundEase::OutCubic;
    case 3:
      return SoundEase::InCubic;
    case 4:
      return SoundEase::OutQuint;
    case 5:
      return SoundEase::InQuint;
    case 6:
      return SoundEase::InOutQuad;
    case 7:
      return SoundEase::InOutQuart;
    default:
      return SoundEase::Linear;
  }
}

float ApplySoundEase(SoundEase ease, float t) {
  // A fade's last step usually overshoots its duration, so t can exceed 1 and must be held to the
  // end value.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case SoundEase::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case SoundEase::InCubic:
      return t * t * t;
    case SoundEase::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case SoundEase::InQuint:
      return std::pow(t, 5.0f);
    case SoundEase::InOutQuad:
      // The halves meet at t = 0.5: 2 * 0.25 = 0.5 and 1 - 1 / 2 = 0.5.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case SoundEase::InOutQuart:
      return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case SoundEase::Linear:
      break;
  }
  return t;
}
