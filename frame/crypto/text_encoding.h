#pragma once
// A text's bytes in a named encoding ("GB18030", "ISO-8859-1", "UTF-16LE" ...) through ICU's
// converters. A character the encoding cannot hold becomes "?".
#include <string_view>

#include "frame/crypto/bytes.h"

// Throws std::invalid_argument for a name ICU does not know.
Bytes EncodeText(std::string_view utf8, std::string_view encoding);
