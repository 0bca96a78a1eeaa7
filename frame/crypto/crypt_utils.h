#pragma once

// The base library's digests, checksums and text ciphers. A text cipher takes the UTF-8
// bytes of a text, scrambles them with the kind's two alternating XOR masks, enciphers
// them in CBC mode with PKCS7 padding (ASCII key and vector) and writes Base64; deciphering
// undoes each step. Failures throw: CryptError for cipher and Base64 faults,
// std::runtime_error for files, std::invalid_argument for an unknown kind name.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "frame/crypto/bytes.h"

class CryptUtils {
 public:
  enum class EncryptType { C = 1, T = 2, N = 3 };  // Triple-DES, AES, no cipher

  // Any value other than C, T or N gives the empty text.
  static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
  static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
  // The kind by member name ("C", "T", "N") or by its number as text.
  static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                             std::string_view encryptType);
  static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                             std::string_view decryptType);

  // 32 upper-case hex digits.
  static std::string Md5(ByteView bytes);
  static std::string Md5(std::string_view text);  // of the text's UTF-8 bytes
  // Of the text's bytes in the named encoding (text_encoding.h): a character it cannot
  // hold counts as "?"; an unknown name throws std::invalid_argument.
  static std::string Md5(std::string_view text, std::string_view encoding);
  static std::string Md5FromFile(const std::filesystem::path& path);
  // The digest on a worker thread, handed to the callback on the main thread; after a
  // failure (logged) the callback gets the empty text. The file form reads the file here.
  static void Md5Asyn(Bytes bytes, std::function<void(const std::string&)> callback);
  static void Md5FromFileAsyn(const std::filesystem::path& path, std::function<void(const std::string&)> callback);
  // The digest the last background job computed.
  static std::string LastMd5Value();

  // The standard CRC-32 read as a signed 32-bit value.
  static std::int32_t CRC32(ByteView bytes);
  static std::int32_t CRC32(std::string_view text);
  static std::int32_t CRC32(std::string_view text, std::string_view encoding);
  static std::int32_t CRC32FromFile(const std::filesystem::path& path);
  // Base64 of the four checksum bytes, least significant first.
  static std::string CRC32Base64(ByteView bytes);
  static std::string CRC32Base64(std::string_view text);
  static std::string CRC32Base64(std::string_view text, std::string_view encoding);
  static std::string CRC32Base64FromFile(const std::filesystem::path& path);

  static void CompressFileLZMA(const std::filesystem::path& inFile, const std::filesystem::path& outFile);
  static void DecompressFileLZMA(const std::filesystem::path& inFile, const std::filesystem::path& outFile);
  static bool IsLZMACompressFile(const std::filesystem::path& filePath);
  // The same work on a worker thread; the callback gets `key` on the main thread, also
  // after a failure (logged).
  static void CompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                   std::function<void(const std::string&)> onFinished);
  static void DecompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                     std::function<void(const std::string&)> onFinished);

  class MD5Thread;   // crypt_jobs.h
  class LZMAThread;  // crypt_jobs.h

 private:
  static std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);
};
