/*
 * Offers text encryption, MD5 and CRC-32 digests, and LZMA file packing over the lower-level
 * modules. Text encryption scrambles the bytes, enciphers them and encodes them as Base64;
 * decryption undoes these steps in reverse. The caller supplies key and vector, while the scramble
 * masks come from the current CryptSettings. The digest overloads for text, encoded text and files
 * all reduce to the one that takes bytes.
 */
#include "frame/crypto/crypt_utils.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zlib.h>

#include "engine/digest.h"
#include "engine/utf8.h"
#include "frame/crypto/base64.h"
#include "frame/crypto/block_cipher.h"
#include "frame/crypto/crypt_error.h"
#include "frame/crypto/lzma_file.h"
#include "frame/crypto/scramble.h"
#include "frame/crypto/text_encoding.h"

namespace {

// The CRC-32 of zip and PNG, zlib's.
std::uint32_t Crc32(ByteView bytes) { return static_cast<std::uint32_t>(crc32_z(0L, bytes.data(), bytes.size())); }

// Key and vector texts as ASCII bytes: every other character becomes "?".
Bytes AsciiBytes(std::string_view text) {
  // Steps by code point, not by byte: "é" takes two bytes in UTF-8 but yields one "?", so the key
  // length follows the number of characters.
  Bytes out;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = engine::NextCodePoint(text, pos);
    out.push_back(cp < 0x80 ? static_cast<std::uint8_t>(cp) : static_cast<std::uint8_t>('?'));
  }
  return out;
}

std::string EncryptText(BlockCipher cipher, ScrambleMasks masks, std::string_view content, std::string_view pw,
                        std::string_view iv) {
  const ByteView utf8 = AsBytes(content);
  // A copy, because Scramble changes its buffer in place and the caller's text is only viewed.
  Bytes data(utf8.begin(), utf8.end());
  Scramble(data, masks);
  return Base64Encode(CbcEncrypt(cipher, data, AsciiBytes(pw), AsciiBytes(iv)));
}

std::string DecryptText(BlockCipher cipher, ScrambleMasks masks, std::string_view content, std::string_view pw,
                        std::string_view iv) {
  // Bad Base64, a wrong key length or failed padding throws CryptError here, before any text is
  // produced.
  Bytes data = CbcDecrypt(cipher, Base64Decode(content), AsciiBytes(pw), AsciiBytes(iv));
  // The masks are XORed in, so applying them a second time restores the bytes. They must equal the
  // ones used for encryption.
  Scramble(data, masks);
  // Deciphered bytes need not be valid UTF-8, for instance under other masks, so they are made
  // valid before being returned as text.
  return engine::ToValidUtf8(AsText(data));
}

// Accepts a kind's letter or its decimal number. The whole text must be used up, so "1x" throws,
// as does an empty name.
CryptUtils::EncryptType ParseType(std::string_view name) {
  if (name == "C") return CryptUtils::EncryptType::C;
  if (name == "T") return CryptUtils::EncryptType::T;
  if (name == "N") return CryptUtils::EncryptType::N;
  int number = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (name.empty() || ec != std::errc() || end != name.data() + name.size())
    throw std::invalid_argument("no cipher kind is named \"" + std::string(name) + "\"");
  // The number is not compared with the known kinds; one that matches none ends in the empty
  // result of Encrypt or Decrypt.
  return static_cast<CryptUtils::EncryptType>(number);
}

Bytes ReadAllBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

}  // namespace

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
  switch (type) {
    case EncryptType::C: return EncryptC(content, pw, iv);
    case EncryptType::T: return EncryptT(content, pw, iv);
    // This kind passes the text through unchanged: no scrambling, no Base64, and key and vector
    // are ignored.
    case EncryptType::N: return std::string(content);
  }
  return {};
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
  switch (type) {
    case EncryptType::C: return DecryptC(content, pw, iv);
    case EncryptType::T: return DecryptT(content, pw, iv);
    case EncryptType::N: return std::string(content);
  }
  // Reached only for a value outside the three kinds, such as an unmatched number from ParseType.
  return {};
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view encryptType) {
  return Encrypt(content, pw, iv, ParseType(encryptType));
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view decryptType) {
  return Decrypt(content, pw, iv, ParseType(decryptType));
}

std::string CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  // The masks are fetched on each call, so text written before a Configure with other masks no
  // longer decrypts to its original.
  return EncryptText(BlockCipher::TripleDes, CryptSettings::Current().tripleDesMasks, content, pw, iv);
}

std::string CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  return DecryptText(BlockCipher::TripleDes, CryptSettings::Current().tripleDesMasks, content, pw, iv);
}

std::string CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  // Same path as EncryptC, but with AES and its own masks, so key and vector lengths differ and
  // neither method can read the other's output.
  return EncryptText(BlockCipher::Aes, CryptSettings::Current().aesMasks, content, pw, iv);
}

std::string CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return DecryptText(BlockCipher::Aes, CryptSettings::Current().aesMasks, content, pw, iv);
}

std::string CryptUtils::Md5(ByteView bytes) { return engine::Md5Hex(bytes); }

// Digests the bytes of the text as they stand, without conversion.
std::string CryptUtils::Md5(std::string_view text) { return Md5(AsBytes(text)); }

// The digest depends on the encoding: characters that two encodings store differently give
// different results. Both sides of a comparison must name the same one.
std::string CryptUtils::Md5(std::string_view text, std::string_view encoding) { return Md5(EncodeText(text, encoding)); }

// The whole file is held in memory and digested on the calling thread; a file that cannot be
// opened throws.
std::string CryptUtils::Md5FromFile(const std::filesystem::path& path) { return Md5(ReadAllBytes(path)); }

// The same 32 bits read as signed, so half of all values are negative: "123456789" has the
// checksum 0xCBF43926, returned as -873187034.
std::int32_t CryptUtils::CRC32(ByteView bytes) { return static_cast<std::int32_t>(Crc32(bytes)); }

std::int32_t CryptUtils::CRC32(std::string_view text) { return CRC32(AsBytes(text)); }

std::int32_t CryptUtils::CRC32(std::string_view text, std::string_view encoding) {
  return CRC32(EncodeText(text, encoding));
}

std::int32_t CryptUtils::CRC32FromFile(const std::filesystem::path& path) { return CRC32(ReadAllBytes(path)); }

std::string CryptUtils::CRC32Base64(ByteView bytes) {
  const std::uint32_t crc = Crc32(bytes);
  // The shifts fix the order as lowest byte first on any machine. 0xCBF43926 becomes 26 39 F4 CB,
  // which encodes to "Jjn0yw=="; four bytes always give eight characters.
  const std::uint8_t le[4] = {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                              static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)};
  return Base64Encode(le);
}

std::string CryptUtils::CRC32Base64(std::string_view text) { return CRC32Base64(AsBytes(text)); }

std::string CryptUtils::CRC32Base64(std::string_view text, std::string_view encoding) {
  return CRC32Base64(EncodeText(text, encoding));
}

std::string CryptUtils::CRC32Base64FromFile(const std::filesystem::path& path) {
  return CRC32Base64(ReadAllBytes(path));
}

void CryptUtils::CompressFileLZMA(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
  // Works on the calling thread until done; CompressFileLZMAAsyn runs this same function on a
  // worker.
  CompressFileLzma(inFile, outFile);
}

void CryptUtils::DecompressFileLZMA(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
  DecompressFileLzma(inFile, outFile);
}

bool CryptUtils::IsLZMACompressFile(const std::filesystem::path& filePath) { return IsLzmaCompressFile(filePath); }
