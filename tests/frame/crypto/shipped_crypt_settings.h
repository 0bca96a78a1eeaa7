#pragma once
// The cipher settings the game ships with, read from the source tree's resources.
#include <filesystem>

#include "engine/resources.h"
#include "frame/crypto/crypt_settings.h"

inline CryptSettings ShippedCryptSettings() {
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets");
  CryptSettings settings = CryptSettings::FromResources();
  engine::Resources::SetRoot(previous);
  return settings;
}
