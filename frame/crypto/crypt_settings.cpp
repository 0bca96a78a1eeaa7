#include "frame/crypto/crypt_settings.h"

#include <utility>

namespace {

CryptSettings& Active() {
  static CryptSettings settings = CryptSettings::Defaults();
  return settings;
}

}  // namespace

CryptSettings CryptSettings::Defaults() {
  return CryptSettings{
      .saveCipherKey = "quamvoxbelnitrashomuz457",
      .saveCipherVector = "90817263",
      .tripleDesMasks = {.even = 0x5C, .odd = 0xA3},
      .aesMasks = {.even = 0x3E, .odd = 0xC9},
  };
}

const CryptSettings& CryptSettings::Current() { return Active(); }

void CryptSettings::Configure(CryptSettings settings) { Active() = std::move(settings); }
