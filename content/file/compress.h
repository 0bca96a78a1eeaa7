#pragma once
// Compressed files: a plain file's name + ".7z", holding the classic LZMA layout (the
// property byte 0x5D, a 4 MiB dictionary as 00 00 40 00, the plain length as a
// little-endian 64-bit integer, then the stream). Failures are logged and answered false.
#include <cstdint>
#include <limits>
#include <string>

class Compress {
 public:
  static bool IsCompressFile(const std::string& name);  // the name holds ".7z"
  static std::string GetCompressFileName(const std::string& name);
  static std::string GetDefaultFileName(const std::string& name);  // every ".7z" removed

  // An empty output names the default (name + ".7z").
  static bool CompressFile(const std::string& input, const std::string& output = {});
  static bool CompressFileLZMA(const std::string& input, const std::string& output);
  // An empty output names the default (every ".7z" removed). Never writes more than
  // maxOutput bytes: a file that states or produces more is refused and nothing stays.
  static bool DecompressFile(const std::string& input, const std::string& output = {},
                             std::uint64_t maxOutput = std::numeric_limits<std::uint64_t>::max());
  static bool DecompressFileLZMA(const std::string& input, const std::string& output,
                                 std::uint64_t maxOutput = std::numeric_limits<std::uint64_t>::max());
  // Folders are not compressed: false.
  static bool CompressDirectory(const std::string& folder, const std::string& output);
};
