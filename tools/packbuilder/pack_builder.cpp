/*
 * Turns a folder tree into a pack folder of container files, a main manifest container and two
 * configuration files. Build works in two passes: the first packs the sub-folders, writes their
 * containers and collects a Planned entry for each; the second resolves dependencies among those
 * entries and fills the manifests. The split is needed because a container may depend on one that
 * sorts after it. Errors and exceptions come back in the Result, whose ok is set after the last
 * file is written.
 */
#include "pack_builder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "content/container/container_format.h"
#include "content/file/compress.h"
#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "content/file/simple_json.h"
#include "content/pack/resources_manifest.h"
#include "content/pack/resources_packages.h"
#include "frame/crypto/crypt_utils.h"

namespace fs = std::filesystem;
using container_format::LowerCase;

namespace pack_builder {

namespace {

// Compared with paths already in lower case, so a file ending in ".SCENE" counts as a scene too.
constexpr std::string_view kSceneExtension = ".scene";

// What the first pass of Build keeps of a container for the second. The dependencies are the
// direct ones as pack.json gives them, unchecked until FullDependencies looks them up.
struct Planned {
  std::string folder;
  std::string name;
  std::vector<std::string> dependencies;
  ResourcesManifestRawData::AssetBundle record;
  std::string hash;
};

// Sorted because directory iteration has no fixed order; the order here becomes the order of
// containers in the manifests.
std::vector<fs::path> SortedEntries(const fs::path& folder, bool folders) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory() == folders && entry.path().filename() != "pack.json") entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Sorted for the same reason: the files enter the container and its index in this order, and the
// hash is taken over the resulting bytes.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Every container a container needs, the deepest first, each once.
bool FullDependencies(const std::string& name, const std::map<std::string, const Planned*>& byName,
                      std::vector<std::string>& order, std::set<std::string>& onPath, std::string& error) {
  const auto found = byName.find(name);
  if (found == byName.end()) {
    error = "unknown dependency " + name;
    return false;
  }
  // A dependency is appended after its own dependencies. If A needs B and C, and both need D, the
  // result for A is D, B, C: D is already in the order when C is visited, so it is skipped there.
  // The starting container itself is not added.
  for (const std::string& dependency : found->second->dependencies) {
    // onPath holds just the chain being followed, not everything visited, so two containers
    // sharing a dependency are not mistaken for a cycle.
    if (onPath.contains(dependency)) {
      error = "dependency cycle through " + dependency;
      return false;
    }
    if (std::find(order.begin(), order.end(), dependency) != order.end()) continue;
    onPath.insert(dependency);
    if (!FullDependencies(dependency, byName, order, onPath, error)) return false;
    onPath.erase(dependency);
    order.push_back(dependency);
  }
  return true;
}

bool WriteBytes(const fs::path& path, const std::string& bytes) {
  // Throws when the folder cannot be made; Build's catch turns that into an error result.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string Md5Lower(const std::string& bytes) { return LowerCase(CryptUtils::Md5(AsBytes(bytes))); }

}  // namespace

Result Build(const fs::path& input, const fs::path& outputRoot) {
  Result result;
  try {
    Json settings = Json::object();
    if (const auto text = FileHelper::ReadAllBytes(input / "pack.json")) settings = Json::parse(*text);
    const std::string packName = settings.value("name", input.filename().string());
    const std::string pack = LowerCase(packName);
    // The pack name becomes a single folder and a part of the asset paths, so "Temple/One" is
    // refused even though it could be a relative path.
    if (!IsSafeRelativeName(pack) || pack.find('/') != std::string::npos) {
      result.error = "the pack name cannot be a folder name: " + packName;
      return result;
    }
    result.packFolder = outputRoot / pack;
    fs::create_directories(result.packFolder);
    const Json containers = settings.value("containers", Json::object());

    std::vector<Planned> planned;
    ResourcesManifestRawData manifest;
    manifest.Version = settings.value("version", 1u);
    for (const fs::path& folder : SortedEntries(input, true)) {
      const std::string folderName = folder.filename().string();
      const Json options = containers.value(folderName, Json::object());
      Planned container;
      container.folder = folderName;
      // Without a name of its own, folder "Rooms" in pack "temple" becomes container
      // "temple_rooms".
      container.name = options.value("name", pack + "_" + LowerCase(folderName));
      container.dependencies = options.value("dependencies", std::vector<std::string>{});
      container_format::Index index;
      index.name = container.name;
      index.main = LowerCase(options.value("main", std::string{}));
      std::vector<container_format::File> files;
      for (const fs::path& file : FilesBelow(folder)) {
        // generic_string gives forward slashes on every platform. In pack "temple", the file
        // Hall/Lamp.png of folder "Rooms" is stored as assets/temple/rooms/hall/lamp.png.
        const std::string path = "assets/" + pack + "/" + LowerCase(folderName) + "/" +
                                 LowerCase(fs::relative(file, folder).generic_string());
        (path.ends_with(kSceneExtension) ? index.scenes : index.assets).push_back(path);
        files.push_back({path, *FileHelper::ReadAllBytes(file)});
      }
      const std::string bytes = container_format::Write(index, files);
      const auto target = ResolveUnder(result.packFolder, container.name);
      if (bytes.empty() || !target || !WriteBytes(*target, bytes)) {
        result.error = "cannot write the container " + container.name;
        return result;
      }
      auto& record = container.record;
      record.AssetBundleName = container.name;
      record.Assets = index.assets;
      record.Scenes = index.scenes;
      // Size, Crc and the hash below describe the uncompressed bytes, also when a compressed form
      // is made.
      record.Size = static_cast<std::int64_t>(bytes.size());
      record.LoadOrder = options.value("loadOrder", 255);
      record.IsEmbeded = options.value("embedded", false);
      record.Crc = static_cast<std::uint32_t>(CryptUtils::CRC32(AsBytes(bytes)));
      if (options.value("compress", false)) {
        // The compressor works from the path on disk, so the container must have been written
        // before this step.
        const std::string packed = Compress::GetCompressFileName(target->string());
        if (!Compress::CompressFile(target->string(), packed)) {
          result.error = "cannot compress the container " + container.name;
          return result;
        }
        record.IsCompress = true;
        record.CompressSize = FileHelper::GetFileSize(packed);
      }
      container.hash = Md5Lower(bytes);
      for (const std::string& scene : index.scenes) {
        // The level is keyed by the bare file name: assets/temple/rooms/hall.scene gives "hall".
        std::string level = fs::path(scene).stem().string();
        manifest.Scenes.set(level, {level, scene, ""});
      }
      planned.push_back(std::move(container));
    }

    std::map<std::string, const Planned*> byName;
    // These pointers stay valid because planned no longer grows or moves from here on.
    for (const Planned& container : planned) byName.emplace(container.name, &container);
    container_format::Index main;
    main.name = "AssetBundle";
    main.manifest.emplace();
    for (const Planned& container : planned) {
      std::vector<std::string> order;
      // Starting with the container's own name makes a container that lists itself fail as a
      // cycle.
      std::set<std::string> onPath{container.name};
      if (!FullDependencies(container.name, byName, order, onPath, result.error)) return result;
      main.manifest->push_back({container.name, container.hash, order});
      manifest.AssetBundles.set(container.name, container.record);
    }
    if (!WriteBytes(result.packFolder / "AssetBundle", container_format::Write(main, {}))) {
      result.error = "cannot write the main manifest container";
      return result;
    }

    ResourcesPackages packages;
    const Json listed = settings.value("packages", Json::object());
    for (const auto& [name, list] : listed.items())
      packages.Data.Packages.set(name, {name, list.get<std::vector<std::string>>()});
    if (!SimpleJsonWriter::WriteToFile(manifest, (result.packFolder / "ResourcesManifest.cfg").string()) ||
        !SimpleJsonWriter::WriteToFile(packages.Data, (result.packFolder / "ResourcesPackage.cfg").string())) {
      result.error = "cannot write the manifests";
      return result;
    }
    result.ok = true;
  } catch (const std::exception& failure) {
    result.error = failure.what();
  }
  return result;
}

}  // namespace pack_builder
