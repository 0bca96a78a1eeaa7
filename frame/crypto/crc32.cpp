/*
 * Computes the checksum a byte at a time, using a table built at compile time that holds the
 * effect of eight single-bit steps for each byte value.
 */
#include "frame/crypto/crc32.h"

#include <array>

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? kPolynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeTable();

}  // namespace

std::uint32_t Crc32(ByteView bytes) {
  std::uint32_t reg = 0xFFFFFFFFu;
  // The low byte picks the entry, as the polynomial is reflected.
  for (const std::uint8_t b : bytes) reg = kCrcTable[(reg ^ b) & 0xFF] ^ (reg >> 8);
  return ~reg;
}
