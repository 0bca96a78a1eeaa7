#pragma once
// Packing folders and files into zip archives (deflate, level 9), and unpacking
// archives into a folder. An archive comes from outside, so before any
// byte is written every entry name is checked: an absolute name, "..", a backslash, a
// drive prefix, a NUL byte, a link entry, or a first segment the caller reserves refuses
// the whole archive. While writing, no entry may produce more than it declares, and the
// archive as a whole at most MaxArchiveBytes and, past 64 MiB, at most 100 times its own
// size. A refused or failed unpack removes what it wrote, logs the reason as an error and
// throws std::runtime_error.
#include <cstdint>
#include <string>
#include <vector>

struct zip;

class ZipHelper {
 public:
  // An archive being written and the folder prefix cut from file paths to name its
  // entries. Each packing call has its own, so calls may run side by side.
  struct ZipOutput {
    struct zip* archive = nullptr;
    std::string rootPath;
  };

  // Packs the folder's files (all levels) under names relative to it; empty folders make
  // no entry. Throws std::runtime_error for a missing source, an unreadable file or an
  // unwritable destination.
  static void CreateZip(const std::string& sourceFilePath, const std::string& destinationZipFilePath);
  // Packs the files and folders given, named relative to parentPath.
  static void CreateZip(const std::vector<std::string>& files, const std::string& parentPath, const std::string& dest);
  // Adds what lies directly in the folder (folders recursively) to an open archive.
  static void CreateZipFiles(const std::string& sourceFilePath, ZipOutput& zipStream);
  static void CreateZipFiles(const std::vector<std::string>& filesArray, ZipOutput& zipStream);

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
