#pragma once
// Unpacking of zip archives into a folder. An archive comes from outside, so before any
// byte is written every entry name is checked: an absolute name, "..", a backslash, a
// drive prefix, a NUL byte, a link entry, or a first segment the caller reserves refuses
// the whole archive. While writing, no entry may produce more than it declares, and the
// archive as a whole at most MaxArchiveBytes and, past 64 MiB, at most 100 times its own
// size. A refused or failed unpack removes what it wrote, logs the reason as an error and
// throws std::runtime_error.
#include <cstdint>
#include <string>
#include <vector>

class ZipHelper {
 public:
  // The cap on what one archive may produce (a setting: 1 GiB unless changed).
  static inline std::uint64_t MaxArchiveBytes = std::uint64_t{1} << 30;
  static constexpr std::uint64_t kRatioFreeBytes = std::uint64_t{64} << 20;
  static constexpr std::uint64_t kMaxRatio = 100;
  static constexpr std::size_t kBlockSize = 2048;

  // Writes every entry to destDirPath + entry name (folders made as needed, a folder entry
  // only makes its folder, an existing file replaced).
  static void UnzipFile(const std::string& srcDirPath, const std::string& destDirPath,
                        const std::vector<std::string>& reservedFirstSegments = {});
};
