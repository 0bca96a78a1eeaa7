#include "platform/analytics/fendrake_sign.h"

#include <cctype>
#include <cstdint>

#include "engine/digest.h"

std::string FendrakeSign(std::string_view signedText, std::string_view appKey) {
  std::string text(signedText);
  text += appKey;
  std::string digest = engine::Md5Hex({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  for (char& c : digest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return digest;
}
