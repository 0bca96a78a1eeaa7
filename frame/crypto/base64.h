#pragma once

// Standard Base64 (RFC 4648 section 4): the "+/" alphabet, "=" padding, no line breaks.
#include <string>
#include <string_view>

#include "frame/crypto/bytes.h"

std::string Base64Encode(ByteView bytes);
// Throws CryptError for anything but complete, canonically padded Base64 text.
Bytes Base64Decode(std::string_view text);
