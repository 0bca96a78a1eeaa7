#pragma once

// CBC with PKCS7 padding over one whole input, through OpenSSL's EVP interface.
// Triple-DES takes a 16-byte (two-key) or 24-byte (three-key) key and an 8-byte vector;
// AES a 16-, 24- or 32-byte key and a 16-byte vector. Failures throw CryptError.
#include "frame/crypto/bytes.h"

enum class BlockCipher { TripleDes, Aes };

Bytes CbcEncrypt(BlockCipher cipher, ByteView data, ByteView key, ByteView iv);
Bytes CbcDecrypt(BlockCipher cipher, ByteView data, ByteView key, ByteView iv);
