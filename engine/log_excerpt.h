#pragma once
// A text cut down for a log line. Answers from outside can be any size, and a log line
// copies what it is given; the excerpt keeps the start and says how long the whole was.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kLogExcerptBytes = 256;

// The text itself when it is short enough; else its first bytes (never half a UTF-8
// character) followed by "… (N bytes)".
std::string LogExcerpt(std::string_view text, std::size_t maxBytes = kLogExcerptBytes);

}  // namespace engine
