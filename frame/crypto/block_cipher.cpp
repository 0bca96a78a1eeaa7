/*
 * Enciphers or deciphers a whole buffer in one call. Both public functions go through Run, which
 * differs only in the direction flag; it takes the algorithm from ChooseCipher, then performs
 * OpenSSL's init, update and final steps in that order.
 */
#include "frame/crypto/block_cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "frame/crypto/crypt_error.h"

namespace {

// EVP receives bare pointers and reads as many bytes as the cipher expects, so the sizes must be
// checked here or a short key or vector would be read past its end.
const EVP_CIPHER* ChooseCipher(BlockCipher cipher, std::size_t keySize, std::size_t ivSize) {
  if (cipher == BlockCipher::TripleDes) {
    if (ivSize != 8) throw CryptError("Triple-DES needs an 8-byte initialisation vector");
    if (keySize == 24) return EVP_des_ede3_cbc();
    if (keySize == 16) return EVP_des_ede_cbc();
    throw CryptError("Triple-DES needs a 16- or 24-byte key");
  }
  if (ivSize != 16) throw CryptError("AES needs a 16-byte initialisation vector");
  if (keySize == 16) return EVP_aes_128_cbc();
  if (keySize == 24) return EVP_aes_192_cbc();
  if (keySize == 32) return EVP_aes_256_cbc();
  throw CryptError("AES needs a 16-, 24- or 32-byte key");
}

Bytes Run(BlockCipher cipher, ByteView data, ByteView key, ByteView iv, bool encrypt) {
  const EVP_CIPHER* evp = ChooseCipher(cipher, key.size(), iv.size());
  // The smart pointer frees the context on every way out, including the throws below.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), evp, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    throw CryptError("the cipher could not be set up");
  if (!encrypt && data.size() % static_cast<std::size_t>(EVP_CIPHER_block_size(evp)) != 0)
    throw CryptError("the cipher text is not a whole number of blocks");
  // Padding adds between one byte and a whole block, so 16 bytes under AES become 32. The spare
  // block covers that largest case.
  Bytes out(data.size() + static_cast<std::size_t>(EVP_CIPHER_block_size(evp)));
  int written = 0;
  int finalWritten = 0;
  // The final step writes behind what the update wrote. It adds the padding when enciphering; when
  // deciphering it checks and strips it, and fails on empty input because there is no block to
  // check.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1)
    throw CryptError(encrypt ? "enciphering failed" : "deciphering failed: bad padding or key");
  // Cuts the buffer to the bytes really produced: 5 bytes under AES reserve 21 but yield 16.
  out.resize(static_cast<std::size_t>(written + finalWritten));
  return out;
}

}  // namespace

Bytes CbcEncrypt(BlockCipher cipher, ByteView data, ByteView key, ByteView iv) {
  return Run(cipher, data, key, iv, true);
}

Bytes CbcDecrypt(BlockCipher cipher, ByteView data, ByteView key, ByteView iv) {
  return Run(cipher, data, key, iv, false);
}
