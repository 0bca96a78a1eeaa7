#pragma once
// The content layer's file utilities: the platform folders, path and file-name rules,
// copies (also out of the install), writes, sizes and CRCs, reads of texts and pictures
// from a path or a URL, deletes and plist reads. A path holding "://" is a URL and is
// fetched through the engine's HTTP client, which also serves "file://"; any other path
// is read from disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.h"
#include "engine/texture/texture2d.h"

// The attribute flags DeleteAllChild filters by, as the desktop file system shows them:
// Directory for folders, Hidden for names starting with ".", ReadOnly when the owner may
// not write, Normal for a file with none of these.
enum class FileAttributes : unsigned {
  None = 0,
  ReadOnly = 0x1,
  Hidden = 0x2,
  Directory = 0x10,
  Normal = 0x80,
};
constexpr FileAttributes operator|(FileAttributes a, FileAttributes b) {
  return static_cast<FileAttributes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool SharesFlag(FileAttributes a, FileAttributes b) {
  return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

class FileHelper {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using TextureCallback = std::function<void(engine::Texture2DRef)>;
  using CopyNotify = std::function<void(const std::string& target)>;

  // How long the blocking URL reads wait (10 s) and the blocking install copy waits
  // (40 s); tests shorten them.
  static double UrlReadLimitSeconds;
  static double SyncCopyLimitSeconds;

  // --- folders and paths
  // The writable data folder + "/" + folder, created when missing.
  static std::string GetWritableFolderPath(const std::string& folder);
  static std::string GetCachesFolderPath(const std::string& folder);
  // The temporary cache folder + "/".
  static std::string GetTemporaryFolderPath();
  static void ConfirmDirectory(const std::string& folder);
  // "\" becomes "/"; what follows the last occurrence of the root (without a leading
  // "/"), or the whole converted path when the root is not in it.
  static std::string AbsoluteToRelativePath(const std::string& root, const std::string& path);
  // The path without the extension of its last segment; a dot in a folder name stays.
  static std::string GetPathWithoutExtension(const std::string& path);
  // path + the number with leading zeros to minDigits + suffix ("img", 7, ".png", 3 →
  // "img007.png").
  static std::string CreateFileName(const std::string& path, int no, const std::string& suffix, int minDigits);
  // Whether the extension of the last segment (dot included; empty without one) is one
  // of the list exactly.
  static bool IsIgnoreFile(const std::string& fileName, const std::vector<std::string>& extensions);
  // Whether the last segment of the path is one of the list exactly.
  static bool IsIgnoreFolder(const std::string& path, const std::vector<std::string>& folderNames);

  // --- copies
  // False when the source does not exist. The destination's folder is made; an existing
  // destination is replaced only with overwrite, else std::filesystem::filesystem_error
  // reaches the caller.
  static bool CopyFile(const std::string& source, const std::string& destination, bool overwrite);
  // The folder tree below source into dest: files with an ignored extension and folders
  // with an ignored name are skipped, an existing target is replaced only with isCover,
  // notify hears each target written. A failure is logged and ends that folder level;
  // the answer is then false.
  static bool CopyDirectoryAllChildren(const std::string& source, const std::string& destination,
                                       const std::vector<std::string>& ignoreExtensions,
                                       const std::vector<std::string>& ignoreFolders, bool isCover,
                                       const CopyNotify& notify = {});
  // Every file of the tree into one emptied folder, named by its path below the source
  // with "/" turned into "_". False after a failure (logged).
  static bool CopyDirectoryToFlatFolder(const std::string& source, const std::string& destination,
                                        const std::vector<std::string>& ignoreExtensions);
  // A per-frame task copying a file of the install, any file or a URL to a writable path.
  static engine::Task CopyStreamingAssetsToFile(std::string source, std::string destination);
  // The same copy on the calling thread, waiting at most SyncCopyLimitSeconds; true when
  // the destination was written.
  static bool SyncCopyStreamingAssetsToFile(const std::string& source, const std::string& destination);

  // --- writes (file-system errors reach the caller as std::filesystem::filesystem_error)
  static void WriteTextToFile(const std::string& path, std::string_view text);
  // Makes the file's folder, then creates or empties the file and writes the first
  // `length` bytes; none, or a length of 0 or less, leaves it empty.
  static void WriteBytesToFile(const std::string& path, const char* bytes, std::int64_t length);
  // The same without making the folder.
  static void CreateAssetbundleFile(const std::string& path, const char* bytes, std::int64_t length);

  // --- sizes and CRC (0 for what does not exist)
  static std::int64_t GetFileSize(const std::string& path);
  // Kibibytes over the tree, each file's length rounded down on its own.
  static std::int32_t GetAllFileSize(const std::string& folder);
  static std::uint32_t GetFileCrc(const std::string& path);

  // --- reads
  // UTF-8. A URL is fetched waiting at most UrlReadLimitSeconds; a time-out, a network
  // failure or an HTTP error answer gives the empty text (logged). A missing file logs
  // "File not exist at: <path>" and gives the empty text.
  static std::string ReadFileAllText(const std::string& path);
  // The same decoded from the named encoding ("UTF-8", "GBK", "UTF-16LE"...).
  static std::string ReadFileAllText(const std::string& path, const std::string& encoding);
  // Per-frame forms: a URL calls back once fetched; a file a frame later; a missing file
  // or a failed fetch calls back with the empty text. The callback may be empty.
  static engine::Task ReadFileAllText(std::string path, TextCallback onFinished);
  static engine::Task ReadFileAllText(std::string path, std::string encoding, TextCallback onFinished);
  // URL only: the picture fetched within UrlReadLimitSeconds, or none.
  static engine::Texture2DRef ReadTexture(const std::string& path);
  static engine::Task ReadTexture(std::string path, TextureCallback onFinished);

  // The same with the path joined to the install's read-only data folder.
  static std::string ReadStreamingAssetsFileAllText(const std::string& path);
  static engine::Task ReadStreamingAssetsFileAllText(std::string path, TextCallback onFinished);
  static engine::Texture2DRef ReadStreamingAssetsTexture(const std::string& path);
  static engine::Task ReadStreamingAssetsTexture(std::string path, TextureCallback onFinished);
  // An install plist, XML or binary, parsed from its bytes: dictionaries become JSON
  // objects, arrays arrays, dates ISO-8601 texts, data binary values. An empty object
  // (or array) when the file is missing or its root is of the other kind.
  static nlohmann::json ReadStreamingAssetsPlist(const std::string& path);
  static nlohmann::json ReadStreamingAssetsPlistArray(const std::string& path);
  // The same from bytes in memory; none when they are no plist.
  static std::optional<nlohmann::json> ParsePlist(std::string_view bytes);

  // Per-frame task: opens folder/fileName as an asset container and places a copy of its
  // main template in the scene.
  static engine::Task LoadAssetbundleFromLocal(std::string folder, std::string fileName);

  // --- deletes
  // Deletes folder + fileName, joined without a separator.
  static void DeleteFile(const std::string& folder, const std::string& fileName);
  // Deletes folder + "\" + fileName when both exist; false otherwise and on a failure.
  static bool DeleteFiles(const std::string& folder, const std::string& fileName);
  // Every direct file, then every direct sub-folder with its content, whose attributes
  // share no flag with the filter.
  static void DeleteAllChild(const std::string& folder, FileAttributes filter);

  // The bytes of a file; none when it cannot be read.
  static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path);
};
