/*
 * Converts between bytes and Base64 text by passing 24-bit groups through: three bytes on one
 * side, four 6-bit values on the other. Encoding indexes the alphabet directly, and decoding uses
 * a reverse table computed from the same alphabet at compile time, so the two cannot drift apart.
 */
#include "frame/crypto/base64.h"

#include <array>

#include "frame/crypto/crypt_error.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Negative, so it cannot be mistaken for a real value from 0 to 63.
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeReverse() {
  std::array<int, 256> reverse{};
  reverse.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) reverse[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return reverse;
}

constexpr std::array<int, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64Encode(ByteView bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu".
    const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(group >> shift) & 0x3F];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: a lone "M" is 0x4D0000, giving 19 and 16, then two pads:
    // "TQ==".
    const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[(group >> 18) & 0x3F];
    out += kAlphabet[(group >> 12) & 0x3F];
    out += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    out += '=';
  }
  return out;
}

Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CryptError("not Base64: the length is not a multiple of four");
  std::size_t padding = 0;
  // The length check above guarantees at least four characters here, so looking at the second last
  // is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      // Only the counted pads at the very end are accepted; "=" anywhere else is outside the
      // alphabet and throws.
      const bool isPad = last && j >= 4 - padding;
      const int sextet = isPad ? 0 : kReverse[static_cast<unsigned char>(text[i + j])];
      if (sextet == kNotInAlphabet) throw CryptError("not Base64: a character outside the alphabet");
      group = (group << 6) | static_cast<std::uint32_t>(sextet);
    }
    // "TQ==" yields 3 - 2 = 1 byte. "TR==" would yield the same byte but leaves 0x1000 in the
    // dropped bits, so it is refused below.
    const std::size_t count = last ? 3 - padding : 3;
    // Canonical text only: the bits that padding drops must be zero.
    if (last && padding > 0 && (group & ((1u << (8 * padding)) - 1)) != 0)
      throw CryptError("not Base64: stray bits before the padding");
    for (std::size_t k = 0; k < count; ++k) out.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
  }
  return out;
}
