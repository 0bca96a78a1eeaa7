#include "platform/bridge/random_uuid.h"

#include <fmt/format.h>

#include <random>

std::string RandomUuid() {
  // Device ids must differ between installs, so they come from the system's entropy and
  // not from the game's seeded generator.
  std::random_device device;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  std::string hex;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
    hex += fmt::format("{:02x}", byte(device));
  }
  return hex;
}
