#include "platform/bridge/random_uuid.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <random>

std::string RandomUuid() {
  // Device ids must differ between installs, so they come from the system's entropy and
  // not from the game's seeded generator.
  std::random_device device;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  std::array<std::uint8_t, 16> bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(device));
  // A version-4 (random) UUID of the RFC 4122 variant, as a reader of the id expects.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string hex;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
    hex += fmt::format("{:02x}", bytes[i]);
  }
  return hex;
}
