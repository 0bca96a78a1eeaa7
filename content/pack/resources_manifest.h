#pragma once
// A pack's manifest "ResourcesManifest.cfg": every container with its assets, scenes,
// sizes, CRC and preload group, and every scene; in memory with two derived tables, the
// containers of each asset path and the container of each scene path. Maps keep the
// order of the file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/file/json_fields.h"

struct ResourcesManifestData {
  using AssetTableType = std::unordered_map<std::string, std::vector<std::string>>;
  using SceneTableType = std::unordered_map<std::string, std::string>;
  // Absent until built.
  std::optional<AssetTableType> AssetTable;
  std::optional<SceneTableType> SceneTable;
};

struct ResourcesManifestRawData {
  struct AssetBundle {
    std::string AssetBundleName;
    std::vector<std::string> Assets;  // lower-case project paths
    std::vector<std::string> Scenes;
    std::int64_t Size = 0;
    std::int32_t LoadOrder = 255;
    bool IsEmbeded = false;
    std::int64_t CompressSize = 0;
    bool IsCompress = false;
    std::uint32_t Crc = 0;  // 0: no check

    // "\n<name>\nSize:<size>\nCrc:<CRC in upper-case hex>"
    std::string ToString() const;
  };
  struct Scene {
    std::string SceneLevelName;
    std::string ScenePath;
    std::string SceneConfigPath;
  };

  std::uint32_t Version = 0;
  OrderedMap<AssetBundle> AssetBundles;
  OrderedMap<Scene> Scenes;

  static std::optional<ResourcesManifestRawData> Load(const std::string& path);
  static std::optional<ResourcesManifestRawData> LoadContent(const std::string& text);
  ResourcesManifestData Build() const;
};

void from_json(const Json& json, ResourcesManifestRawData::AssetBundle& record);
void to_json(Json& json, const ResourcesManifestRawData::AssetBundle& record);
void from_json(const Json& json, ResourcesManifestRawData::Scene& record);
void to_json(Json& json, const ResourcesManifestRawData::Scene& record);
void from_json(const Json& json, ResourcesManifestRawData& record);
void to_json(Json& json, const ResourcesManifestRawData& record);

class ResourcesManifest {
 public:
  ResourcesManifestData Data;
  ResourcesManifestRawData RawData;

  // None when the file or text gives no manifest (the JSON reader logs why).
  static std::shared_ptr<ResourcesManifest> Load(const std::string& path);
  static std::shared_ptr<ResourcesManifest> LoadContent(const std::string& text);

  const ResourcesManifestRawData::AssetBundle* Find(const std::string& assetBundleName) const;
  const ResourcesManifestRawData::Scene* FindScene(const std::string& sceneLevelName) const;
  bool CheckRawData(const std::string& assetBundleName, bool log) const;
  const ResourcesManifestRawData::AssetBundle* GetAssetBundleInfo(const std::string& assetBundleName, bool log) const;
  std::uint32_t GetAssetBundleCrc(const std::string& assetBundleName) const;
  std::int64_t GetAssetBundleSize(const std::string& assetBundleName) const;
  // The containers that hold an asset, trying the extension fall-backs; on success the
  // path holds the key that was found, on failure the last form tried.
  std::optional<std::vector<std::string>> GetAllAssetBundleName(std::string& assetPath) const;
  std::optional<std::string> GetAssetBundleNameByScene(const std::string& scenePath) const;
  std::optional<std::string> GetAssetBundleNameBySceneLevelName(const std::string& sceneLevelName) const;
  std::vector<std::string> GetSameLoadOrderAssetBundles(std::int32_t loadOrder, bool isGeneral) const;

 private:
  static std::shared_ptr<ResourcesManifest> From(std::optional<ResourcesManifestRawData> raw);
};
