#include "frame/save/save_codec.h"

#include "frame/crypto/crypt_settings.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/numbers/big_decimal.h"
#include "frame/save/save_json_reader.h"
#include "frame/save/save_json_writer.h"

namespace {

// Coin totals are read by every later coin operation; catch a broken one here, while the
// stored text can still be kept.
void CheckCoinText(const Text& coins, const char* field) {
  if (!coins || !BigDecimal::IsNumberText(*coins))
    throw SaveFormatError(std::string(field) + " is not a decimal number");
}

}  // namespace

std::string SaveCodec::Encode(const UserData& record) {
  const CryptSettings& settings = CryptSettings::Current();
  return CryptUtils::Encrypt(SaveJsonWriter::Write(record), settings.saveCipherKey, settings.saveCipherVector,
                             CryptUtils::EncryptType::C);
}

UserData SaveCodec::Decode(std::string_view stored, bool encrypted) {
  // Bounded before deciphering, as the JSON reader is after: the Base64 of the largest
  // text it accepts with a block of padding.
  constexpr std::size_t kMaxStoredBytes = (SaveJsonReader::kMaxTextBytes + 8 + 2) / 3 * 4;
  if (encrypted && stored.size() > kMaxStoredBytes)
    throw SaveFormatError("the stored save is larger than the reader accepts");
  const CryptSettings& settings = CryptSettings::Current();
  const std::string json = encrypted ? CryptUtils::Decrypt(stored, settings.saveCipherKey, settings.saveCipherVector,
                                                           CryptUtils::EncryptType::C)
                                     : std::string(stored);
  UserData record = SaveJsonReader::Read<UserData>(json);
  CheckCoinText(record.totalCoin, "totalCoin");
  CheckCoinText(record.totalCoin_accumulated, "totalCoin_accumulated");
  return record;
}
