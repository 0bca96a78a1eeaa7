/*
 * Makes and checks the digest that ties a command to its archive's address. Of and Matches both go
 * through Key and Message, so a change to either makes the digests already saved fail.
 */
#include "content/background/command_digest.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <fmt/format.h>

#include <cstdint>

#include "platform/settings/game_setting.h"

namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string text;
  // Two digits for each byte, so 0x0a gives "0a" and the length is fixed.
  for (std::size_t i = 0; i < size; ++i) text += fmt::format("{:02x}", bytes[i]);
  return text;
}

// The install's key, made at the first use.
std::string Key() {
  std::string key = GameSetting::GetConfig(CommandDigest::kKeyPreference, "");
  // 32 bytes make 64 hex digits. A stored text of another length is replaced, after which older
  // digests no longer match.
  if (key.size() == 64) return key;
  unsigned char fresh[32];
  if (RAND_bytes(fresh, sizeof fresh) != 1) return {};
  key = Hex(fresh, sizeof fresh);
  GameSetting::SetConfig(CommandDigest::kKeyPreference, key);
  return key;
}

// Each field with its length in front, so that no text moved from one field into the next
// makes the same message.
std::string Message(const std::string& url, const std::string& fileName, const std::string& command) {
  std::string message;
  for (const std::string* field : {&url, &fileName, &command}) {
    const std::uint64_t size = field->size();
    // Eight bytes, highest first: a size of 300 gives six zero bytes, then 0x01 and 0x2c.
    for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((size >> shift) & 0xff);
    message += *field;
  }
  return message;
}

}  // namespace

std::string CommandDigest::Of(const std::string& url, const std::string& fileName, const std::string& command) {
  const std::string key = Key();
  if (key.empty()) return {};
  const std::string message = Message(url, fileName, command);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The key is the hex text itself, not the 32 bytes it was made from.
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), digest, &length))
    return {};
  return Hex(digest, length);
}

bool CommandDigest::Matches(const std::string& url, const std::string& fileName, const std::string& command,
                            const std::string& digest) {
  const std::string expected = Of(url, fileName, command);
  // An empty result means no key or no HMAC and must not match an empty digest. The sizes are
  // compared first because CRYPTO_memcmp reads the same count from both.
  return !expected.empty() && expected.size() == digest.size() &&
         CRYPTO_memcmp(expected.data(), digest.data(), expected.size()) == 0;
}
