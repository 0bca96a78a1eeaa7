/*
 * Converts between hex text and bytes for the crypto tests; FromHex takes either letter case and
 * ignores an odd last digit, while ToHex writes lower case.
 */
#pragma once

#include <string>
#include <string_view>

#include "frame/crypto/bytes.h"

inline Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

inline std::string ToHex(ByteView bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
  }
  return out;
}
