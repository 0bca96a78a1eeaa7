#pragma once
// The asset container format (content/README.md): a zip archive holding "index.json"
// and one entry "files/<path>" for each asset and scene it lists. The main manifest
// container of a pack is a container whose index also lists every container of the pack
// with its 128-bit hash and its full dependency list in load order.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace container_format {

inline constexpr std::string_view kIndexEntry = "index.json";
inline constexpr std::string_view kFilesPrefix = "files/";
inline constexpr int kFormatVersion = 1;
// The asset name under which a main manifest container gives its record.
inline constexpr std::string_view kManifestAssetName = "AssetBundleManifest";

struct ManifestEntry {
  std::string name;
  std::string hash;  // 32 lower-case hex digits
  std::vector<std::string> dependencies;  // every container it needs, in load order
};

struct Index {
  std::string name;
  std::vector<std::string> assets;
  std::vector<std::string> scenes;
  std::string main;  // the asset a copy of the container places; may be empty
  std::optional<std::vector<ManifestEntry>> manifest;
};

// An opened container: its index and every file, keyed by its path in lower case.
struct Contents {
  Index index;
  std::unordered_map<std::string, std::string> files;
};

std::string LowerCase(std::string_view text);

// The contents of container bytes; none, with the reason, for anything damaged: no zip,
// an entry name that would leave the container or repeats, an entry whose data does not
// match its stated size or checksum, an index that is no JSON, names no container or
// lists a file the archive lacks.
std::optional<Contents> Read(std::string_view bytes, std::string& error);

// The archive bytes of a container; the writer of the pack builder and of tests.
struct File {
  std::string path;
  std::string bytes;
};
std::string Write(const Index& index, const std::vector<File>& files);

}  // namespace container_format
