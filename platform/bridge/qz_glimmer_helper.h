#pragma once
// Class-wide helpers of the native-platform layer.
#include <string>

#include "engine/math.h"

class QZGlimmerHelper {
 public:
  // "(w,h)" → (w, h): the first and last characters are dropped; (0, 0) when there is no
  // comma after the first character; a part that does not parse counts as 0.
  static engine::Vector2 ParsePositionString(const std::string& str);
};
