#pragma once

// The secrets of the text ciphers: the save store's Triple-DES key and vector and the
// one-byte scramble masks of each cipher kind. They are deployment settings, read from the
// resource "Settings/CryptSettings" (the save store reads them when it is made); a device
// can only read saves written with the same values, so they never change between
// releases. Tests and hosts may configure other values. Never log or print them.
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

  // Whether saves can be enciphered and deciphered: a 16- or 24-character ASCII key and an
  // 8-character ASCII vector.
  bool IsSaveCipherUsable() const;

  // The configured or read values; all empty (logged) while the resource cannot be read.
  static const CryptSettings& Current();
  static void Configure(CryptSettings settings);
  // The values of the resource; all empty (with an error logged) when it is missing or
  // lacks one of them, so that nothing is enciphered with half the settings.
  static CryptSettings FromResources();
};
