/*
 * Converts text to UTF-8 with iconv in chunks of up to 4096 bytes, and carries on after
 * undecodable input instead of giving up.
 */
#include "platform/bridge/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// iconv_open reports failure with this value, not with null.
const iconv_t kInvalid = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

}  // namespace

std::optional<std::string> DecodeToUtf8(std::string_view bytes, const std::string& encoding) {
  const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
  if (converter == kInvalid) return std::nullopt;
  std::string input(bytes);
  char* in = input.data();
  std::size_t inLeft = input.size();
  std::string out;
  char buffer[4096];
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    // E2BIG only means the buffer is full: its content is already appended, and `in` and `inLeft`
    // have advanced, so the next round goes on from there.
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // An invalid sequence, or one cut off at the end: one replacement, one byte skipped.
    out += kReplacement;
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  return out;
}
