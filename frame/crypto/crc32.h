#pragma once

// The CRC-32 of zip and PNG: reflected polynomial 0xEDB88320, register preset to all ones,
// result inverted.
#include <cstdint>

#include "frame/crypto/bytes.h"

std::uint32_t Crc32(ByteView bytes);
