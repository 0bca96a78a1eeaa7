#pragma once

// The secrets of the text ciphers: the save store's Triple-DES key and vector and the
// one-byte scramble masks of each cipher kind. They are build settings, fed by the
// settings asset at start-up; the defaults are the values every shipped save was written
// with, so a device can read its own saves. Never log or print these values.
#include <cstdint>
#include <string>

struct ScrambleMasks {
  std::uint8_t even = 0;  // XORed into bytes 0, 2, 4, ...
  std::uint8_t odd = 0;   // XORed into bytes 1, 3, 5, ...
};

struct CryptSettings {
  std::string saveCipherKey;     // 24 ASCII characters: three-key Triple-DES
  std::string saveCipherVector;  // 8 ASCII characters
  ScrambleMasks tripleDesMasks;
  ScrambleMasks aesMasks;

  static const CryptSettings& Current();
  static void Configure(CryptSettings settings);
  static CryptSettings Defaults();
};
