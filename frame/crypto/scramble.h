#pragma once

#include "frame/crypto/bytes.h"
#include "frame/crypto/crypt_settings.h"

// XORs the bytes at even positions with one mask and those at odd positions with the
// other; applying it twice restores the bytes.
inline void Scramble(Bytes& bytes, ScrambleMasks masks) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= (i % 2 == 0) ? masks.even : masks.odd;
}
