#pragma once

// UTF-8 reading for texts that may hold broken sequences: each maximal invalid
// subsequence reads as one U+FFFD, as the platform's decoder does.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at `pos`; advances `pos` past it. `pos` must be < text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);
// The text with every invalid sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

}  // namespace engine
