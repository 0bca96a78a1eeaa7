#include "engine/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace engine {

// ICU's decoder, as the desktop's text layout reads the same texts.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  // A sequence is at most four bytes: only those are handed over, whatever the text's length.
  const auto left = static_cast<int32_t>(std::min<std::size_t>(text.size() - pos, 4));
  UChar32 c = 0;
  int32_t used = 0;
  U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data() + pos), used, left, c);
  pos += static_cast<std::size_t>(used);
  return static_cast<char32_t>(c);
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string ToValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, NextCodePoint(text, pos));
  return out;
}

}  // namespace engine
