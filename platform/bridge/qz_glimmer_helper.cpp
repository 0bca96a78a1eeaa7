#include "platform/bridge/qz_glimmer_helper.h"

#include <cstdlib>

namespace {

float ParseOrZero(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  return (end == text.c_str() || *end != '\0') ? 0.0f : value;
}

}  // namespace

engine::Vector2 QZGlimmerHelper::ParsePositionString(const std::string& str) {
  const auto comma = str.find(',');
  if (comma == std::string::npos || comma == 0) return {0, 0};
  const std::string x = str.substr(1, comma - 1);
  const std::string y = comma + 1 < str.size() ? str.substr(comma + 1, str.size() - comma - 2) : std::string();
  return {ParseOrZero(x), ParseOrZero(y)};
}
