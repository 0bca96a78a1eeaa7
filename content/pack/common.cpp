/*
 * Builds the paths of pack files and loads a pack's manifests and package list from them. The
 * roots are derived from the platform folders at first use and kept until Forget drops them. The
 * choice between the writable and the install root is not kept: it is read from the settings at
 * each call, so a change of IsNeedHotFix applies to the next path built. Loaders taking a pack
 * name resolve it that way and pass the path on.
 */
#include "content/pack/common.h"

#include <algorithm>
#include <optional>

#include "content/container/asset_bundle.h"
#include "content/container/container_format.h"
#include "content/file/file_helper.h"
#include "content/file/platform.h"
#include "engine/log.h"
#include "frame/settings/setting_asset.h"

namespace AssetBundlePacker {

namespace {

struct Roots {
  std::string path, initialPath, cachePath;
};

// An empty optional means the roots have not been worked out yet. As a function-local static it is
// constructed at first use, whatever the order of static initialization.
std::optional<Roots>& Held() {
  static std::optional<Roots> roots;
  return roots;
}

// With /data as the persistent folder, the writable root is /data/AssetBundle and the staging root
// /data/AssetBundle/Cache, so staging lies inside the writable root.
const Roots& Read() {
  if (!Held()) {
    const std::string path = Platform::PERSISTENT_DATA_PATH() + "/AssetBundle";
    Held() = Roots{path, Platform::STREAMING_ASSETS_PATH() + "/AssetBundle", path + "/Cache"};
  }
  return *Held();
}

// Root /data/AssetBundle, file A.cfg and pack Foo give /data/AssetBundle/foo/A.cfg: the pack name
// is lowered, the file name is kept as it is.
std::string InPack(const std::string& root, const std::string& file, const std::string& packName) {
  return root + "/" + container_format::LowerCase(packName) + "/" + file;
}

}  // namespace

const std::string& Common::PATH() { return Read().path; }
const std::string& Common::INITIAL_PATH() { return Read().initialPath; }
const std::string& Common::CACHE_PATH() { return Read().cachePath; }
// References obtained earlier from PATH, INITIAL_PATH or CACHE_PATH dangle after this call.
void Common::Forget() { Held().reset(); }

std::string Common::GetFileFullName(const std::string& file, const std::string& packName) {
  // With the switch off this is the same path as GetInitialFileFullName gives.
  return InPack(CurrentSettingAsset().IsNeedHotFix ? PATH() : INITIAL_PATH(), file, packName);
}

std::string Common::GetInitialFileFullName(const std::string& file, const std::string& packName) {
  return InPack(INITIAL_PATH(), file, packName);
}

std::string Common::GetCacheFileFullName(const std::string& file, const std::string& packName) {
  return InPack(CACHE_PATH(), file, packName);
}

// The strings are taken by value, so the coroutine owns them and doesn't depend on the caller's
// copies while it is suspended.
engine::Task Common::StartCopyFile(std::string source, std::string destination) {
  co_await engine::WaitTask{FileHelper::CopyStreamingAssetsToFile(std::move(source), std::move(destination))};
}

engine::Task Common::StartCopyInitialFile(std::string file, std::string packName) {
  return StartCopyFile(GetInitialFileFullName(file, packName), GetFileFullName(file, packName));
}

std::shared_ptr<AssetBundleManifest> Common::LoadMainManifest(const std::string& packName) {
  return LoadMainManifestByPath(GetFileFullName("AssetBundle", packName));
}

std::shared_ptr<AssetBundleManifest> Common::LoadMainManifestByPath(const std::string& path) {
  std::string converted = path;
  std::replace(converted.begin(), converted.end(), '\\', '/');
  std::error_code ec;
  if (!std::filesystem::is_regular_file(converted, ec)) {
    engine::Log::Error("No file exist: " + converted);
    return nullptr;
  }
  const auto bytes = FileHelper::ReadAllBytes(converted);
  std::string error;
  // Read without joining the loaded list, so that the pack's own main container may
  // be open at the same time.
  auto contents = bytes ? container_format::Read(*bytes, error) : std::nullopt;
  // Covers an unreadable file, a container that doesn't parse and one without a manifest. error
  // stays empty when the bytes couldn't be read, and the message then ends at the path.
  if (!contents || !contents->index.manifest) {
    engine::Log::Error("Cannot open the main manifest " + converted + (error.empty() ? "" : ": " + error));
    return nullptr;
  }
  return std::make_shared<AssetBundleManifest>(std::move(*contents->index.manifest));
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifest(const std::string& packName) {
  return ResourcesManifest::Load(GetFileFullName("ResourcesManifest.cfg", packName));
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifestByPath(const std::string& path) {
  return ResourcesManifest::Load(path);
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackages(const std::string& packName) {
  return LoadResourcesPackagesByPath(GetFileFullName("ResourcesPackage.cfg", packName));
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackagesByPath(const std::string& path) {
  auto packages = std::make_shared<ResourcesPackages>();
  // The outcome of Load is not examined; the list is returned either way.
  packages->Load(path);
  return packages;
}

std::string Common::CalcAssetBundleDownloadURL(const std::string& serverUrl) {
  std::string url = serverUrl;
  // The empty test must come first, since back() on an empty string is undefined. An empty URL
  // gives /AssetBundle/.
  if (url.empty() || url.back() != '/') url += '/';
  return url + "AssetBundle/";
}

}  // namespace AssetBundlePacker
