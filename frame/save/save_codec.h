#pragma once

// The stored form of the save record: its JSON text, XOR-scrambled, enciphered with
// Triple-DES and written as Base64, with the cipher settings of the build.
#include <string>
#include <string_view>

#include "frame/save/user_data.h"

class SaveCodec {
 public:
  static std::string Encode(const UserData& record);
  // Deciphers when `encrypted`, else reads the text as plain JSON. Throws (CryptError,
  // SaveFormatError) for a text that cannot be read, including coin totals that are not
  // decimal numbers.
  static UserData Decode(std::string_view stored, bool encrypted);
};
