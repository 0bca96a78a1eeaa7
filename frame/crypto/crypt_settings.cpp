/*
 * Loads the cipher settings and keeps one active set for the process. Read accepts the resource
 * only as a whole, using the small member helpers, which return nothing for an absent or ill-typed
 * value. Current fills the active set on first need, Configure replaces it, and FromResources
 * reads afresh without touching it.
 */
#include "frame/crypto/crypt_settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/resources.h"
#include "frame/debug/debuger.h"
#include "tables/asset_names.h"

namespace {

constexpr std::string_view kResource = asset_names::kCryptSettings;

// A function-local static is built at first use, so static initialisers in other source files can
// call this too.
std::optional<CryptSettings>& Active() {
  static std::optional<CryptSettings> settings;
  return settings;
}

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    // The cast matters where char is signed: there, bytes from 0x80 up would compare as negative.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::optional<std::string> TextMember(const nlohmann::json& file, const char* name) {
  const auto it = file.find(name);
  if (it == file.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<std::uint8_t> MaskMember(const nlohmann::json& masks, const char* name) {
  const auto it = masks.find(name);
  // The range is checked at 64 bits before narrowing: 255 passes, while 256 is refused instead of
  // wrapping to 0. Negative numbers, fractions and strings are refused as well.
  if (it == masks.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFF) return std::nullopt;
  return static_cast<std::uint8_t>(it->get<std::uint64_t>());
}

std::optional<ScrambleMasks> MasksMember(const nlohmann::json& file, const char* name) {
  const auto it = file.find(name);
  if (it == file.end() || !it->is_object()) return std::nullopt;
  const auto even = MaskMember(*it, "even");
  const auto odd = MaskMember(*it, "odd");
  if (!even || !odd) return std::nullopt;
  return ScrambleMasks{.even = *even, .odd = *odd};
}

std::optional<CryptSettings> Read() {
  const nlohmann::json* file = engine::Resources::LoadJson(kResource);
  if (!file || !file->is_object()) return std::nullopt;
  const auto key = TextMember(*file, "saveCipherKey");
  const auto vector = TextMember(*file, "saveCipherVector");
  const auto tripleDes = MasksMember(*file, "tripleDesMasks");
  const auto aes = MasksMember(*file, "aesMasks");
  // One missing member rejects the whole set, so a key is never paired with default masks.
  if (!key || !vector || !tripleDes || !aes) return std::nullopt;
  return CryptSettings{.saveCipherKey = *key, .saveCipherVector = *vector, .tripleDesMasks = *tripleDes,
                       .aesMasks = *aes};
}

void LogMissing() {
  Debuger::LogError("the cipher settings \"" + std::string(kResource) + "\" are missing or incomplete");
}

}  // namespace

bool CryptSettings::IsSaveCipherUsable() const {
  // size() counts bytes; the ASCII checks make that equal to the number of characters, and so to
  // the key length the cipher will see.
  return (saveCipherKey.size() == 16 || saveCipherKey.size() == 24) && saveCipherVector.size() == 8 &&
         IsAscii(saveCipherKey) && IsAscii(saveCipherVector);
}

CryptSettings CryptSettings::FromResources() {
  if (std::optional<CryptSettings> settings = Read()) return *std::move(settings);
  LogMissing();
  return CryptSettings{};
}

const CryptSettings& CryptSettings::Current() {
  // Kept once read; a failed read is tried again at the next use.
  static const CryptSettings kNone;
  if (!Active()) Active() = Read();
  // The reference points into the active set, so a later Configure changes the values behind it.
  // Copy them if they must stay the same.
  if (Active()) return *Active();
  // Runs at each use while the resource is unreadable, so the error repeats in the log.
  LogMissing();
  return kNone;
}

// Once a set is given here, Current no longer reads the resource.
void CryptSettings::Configure(CryptSettings settings) { Active() = std::move(settings); }
