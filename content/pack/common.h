#pragma once
// Where packs live and how their file paths are made. A pack is a folder named by the
// pack in lower case, under the writable pack root (PATH), the install's pack root
// (INITIAL_PATH) or the updater's staging root (CACHE_PATH). Which root a pack in use
// lives under follows the settings asset's IsNeedHotFix switch.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "content/pack/resources_manifest.h"
#include "content/pack/resources_packages.h"
#include "engine/task.h"

class AssetBundleManifest;

namespace AssetBundlePacker {

class Common {
 public:
  static const std::string& PATH();
  static const std::string& INITIAL_PATH();
  static const std::string& CACHE_PATH();
  static inline const std::array<std::string, 2> MAIN_CONFIG_NAME_ARRAY{"AssetBundle", "ResourcesManifest.cfg"};
  // (server URL, pack name) → the URL for that pack; unset until a host sets it.
  static inline std::function<std::string(const std::string&, const std::string&)>
      GetAssetBundleDownloadURLBySubGameFunc;

  static std::string GetFileFullName(const std::string& file, const std::string& packName);
  static std::string GetInitialFileFullName(const std::string& file, const std::string& packName);
  static std::string GetCacheFileFullName(const std::string& file, const std::string& packName);

  static engine::Task StartCopyFile(std::string source, std::string destination);
  static engine::Task StartCopyInitialFile(std::string file, std::string packName);

  static std::shared_ptr<AssetBundleManifest> LoadMainManifest(const std::string& packName);
  // The record of the main manifest container at the path; none when there is no file
  // ("No file exist: <path>") or it does not open.
  static std::shared_ptr<AssetBundleManifest> LoadMainManifestByPath(const std::string& path);
  static std::shared_ptr<ResourcesManifest> LoadResourcesManifest(const std::string& packName);
  static std::shared_ptr<ResourcesManifest> LoadResourcesManifestByPath(const std::string& path);
  // Always a list: an empty one when the file is missing or unreadable.
  static std::shared_ptr<ResourcesPackages> LoadResourcesPackages(const std::string& packName);
  static std::shared_ptr<ResourcesPackages> LoadResourcesPackagesByPath(const std::string& path);
  // serverUrl + "/" (unless it ends in one) + "AssetBundle/".
  static std::string CalcAssetBundleDownloadURL(const std::string& serverUrl);

  // Reads the roots again at the next use (tests that move the platform folders).
  static void Forget();
};

}  // namespace AssetBundlePacker
