#include "platform/analytics/fendrake_sign.h"

#include <cctype>

#include "frame/crypto/crypt_utils.h"

std::string FendrakeSign(std::string_view signedText, std::string_view appKey) {
  std::string text(signedText);
  text += appKey;
  std::string digest = CryptUtils::Md5(std::string_view(text));
  for (char& c : digest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return digest;
}
