/*
 * Turns manifest JSON into records and answers lookups by container name, scene and asset path.
 * Both loaders pass through the JSON reader to From, which moves the records into RawData and has
 * Build derive the tables in Data from them. Data is therefore a snapshot: a later change to
 * RawData does not reach it until Build is run again. Container records and scene level names are
 * looked up in RawData, asset paths and scene paths in Data.
 */
#include "content/pack/resources_manifest.h"

#include <fmt/format.h>

#include "content/file/simple_json.h"
#include "engine/log.h"

namespace {

// Blank text gives an empty string; without the npos test substr would be asked to start past the
// end and would throw. For "  ab " first is 2 and last is 3, so the length is 3 - 2 + 1 = 2.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not matched again. The searched text must not be empty, since an empty string is found at every
// position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

void from_json(const Json& json, ResourcesManifestRawData::AssetBundle& record) {
  using json_fields::Read;
  Read(json, "AssetBundleName", record.AssetBundleName);
  Read(json, "Assets", record.Assets);
  Read(json, "Scenes", record.Scenes);
  Read(json, "Size", record.Size);
  Read(json, "LoadOrder", record.LoadOrder);
  // The key is matched as text, so this spelling has to stay the same here and in to_json for a
  // written manifest to read back.
  Read(json, "IsEmbeded", record.IsEmbeded);
  Read(json, "CompressSize", record.CompressSize);
  Read(json, "IsCompress", record.IsCompress);
  Read(json, "Crc", record.Crc);
}

void to_json(Json& json, const ResourcesManifestRawData::AssetBundle& record) {
  json = Json{{"AssetBundleName", record.AssetBundleName}, {"Assets", record.Assets}, {"Scenes", record.Scenes},
              {"Size", record.Size}, {"LoadOrder", record.LoadOrder}, {"IsEmbeded", record.IsEmbeded},
              {"CompressSize", record.CompressSize}, {"IsCompress", record.IsCompress}, {"Crc", record.Crc}};
}

void from_json(const Json& json, ResourcesManifestRawData::Scene& record) {
  json_fields::Read(json, "SceneLevelName", record.SceneLevelName);
  json_fields::Read(json, "ScenePath", record.ScenePath);
  json_fields::Read(json, "SceneConfigPath", record.SceneConfigPath);
}

void to_json(Json& json, const ResourcesManifestRawData::Scene& record) {
  json = Json{{"SceneLevelName", record.SceneLevelName}, {"ScenePath", record.ScenePath},
              {"SceneConfigPath", record.SceneConfigPath}};
}

void from_json(const Json& json, ResourcesManifestRawData& record) {
  json_fields::Read(json, "Version", record.Version);
  json_fields::Read(json, "AssetBundles", record.AssetBundles);
  json_fields::Read(json, "Scenes", record.Scenes);
}

void to_json(Json& json, const ResourcesManifestRawData& record) {
  json = Json{{"Version", record.Version}, {"AssetBundles", record.AssetBundles}, {"Scenes", record.Scenes}};
}

std::string ResourcesManifestRawData::AssetBundle::ToString() const {
  // The CRC is printed without prefix or padding: 0x00AB12 comes out as "AB12".
  return fmt::format("\n{}\nSize:{}\nCrc:{:X}", AssetBundleName, Size, Crc);
}

std::optional<ResourcesManifestRawData> ResourcesManifestRawData::Load(const std::string& path) {
  return SimpleJsonReader::ReadFromFile<ResourcesManifestRawData>(path);
}

std::optional<ResourcesManifestRawData> ResourcesManifestRawData::LoadContent(const std::string& text) {
  return SimpleJsonReader::ReadFromString<ResourcesManifestRawData>(Trimmed(text));
}

ResourcesManifestData ResourcesManifestRawData::Build() const {
  ResourcesManifestData data;
  // Both tables are created even when there are no records, so a lookup in an empty manifest is a
  // plain miss and not the error for an absent table.
  data.AssetTable.emplace();
  data.SceneTable.emplace();
  for (const auto& [name, record] : AssetBundles) {
    // An asset listed by several containers collects all their names, in the order of
    // AssetBundles. The name comes from the record's own field, not from the map key.
    for (const std::string& asset : record.Assets) (*data.AssetTable)[asset].push_back(record.AssetBundleName);
    // emplace keeps the entry that is already there, so a scene listed by two containers stays
    // with the first.
    for (const std::string& scene : record.Scenes) data.SceneTable->emplace(scene, record.AssetBundleName);
  }
  return data;
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::From(std::optional<ResourcesManifestRawData> raw) {
  if (!raw) return nullptr;
  auto manifest = std::make_shared<ResourcesManifest>();
  manifest->RawData = std::move(*raw);
  // Build reads RawData, so the records must have been moved in before this.
  manifest->Data = manifest->RawData.Build();
  return manifest;
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::Load(const std::string& path) {
  return From(ResourcesManifestRawData::Load(path));
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::LoadContent(const std::string& text) {
  return From(ResourcesManifestRawData::LoadContent(text));
}

// A miss is silent here, unlike in FindScene. The record belongs to RawData, so the pointer holds
// only while this manifest lives and its map is left unchanged.
const ResourcesManifestRawData::AssetBundle* ResourcesManifest::Find(const std::string& assetBundleName) const {
  return RawData.AssetBundles.find(assetBundleName);
}

const ResourcesManifestRawData::Scene* ResourcesManifest::FindScene(const std::string& sceneLevelName) const {
  if (RawData.Scenes.empty()) {
    engine::Log::Error("RawData.Scenes.Count == 0");
    return nullptr;
  }
  const auto* scene = RawData.Scenes.find(sceneLevelName);
  if (!scene) engine::Log::Error("RawData.Scenes.ContainsKey false:" + sceneLevelName);
  return scene;
}

bool ResourcesManifest::CheckRawData(const std::string& assetBundleName, bool log) const {
  if (RawData.AssetBundles.empty()) {
    if (log) engine::Log::Error("ResourcesManifest RawData is Empty");
    return false;
  }
  // An empty name asks only whether the manifest has any container at all, which is how
  // GetSameLoadOrderAssetBundles uses it.
  if (assetBundleName.empty()) return true;
  if (RawData.AssetBundles.contains(assetBundleName)) return true;
  if (log) engine::Log::Error("ResourcesManifest RawData not contains: " + assetBundleName);
  return false;
}

const ResourcesManifestRawData::AssetBundle* ResourcesManifest::GetAssetBundleInfo(const std::string& assetBundleName,
                                                                                   bool log) const {
  if (!CheckRawData(assetBundleName, log)) return nullptr;
  return RawData.AssetBundles.find(assetBundleName);
}

std::uint32_t ResourcesManifest::GetAssetBundleCrc(const std::string& assetBundleName) const {
  const auto* record = GetAssetBundleInfo(assetBundleName, true);
  // A missing record gives 0, the value that also stands for "no check" in a record; only the
  // logged error tells the two apart.
  return record ? record->Crc : 0;
}

std::int64_t ResourcesManifest::GetAssetBundleSize(const std::string& assetBundleName) const {
  const auto* record = GetAssetBundleInfo(assetBundleName, true);
  return record ? record->Size : 0;
}

std::optional<std::vector<std::string>> ResourcesManifest::GetAllAssetBundleName(std::string& assetPath) const {
  if (!Data.AssetTable) {
    engine::Log::Error("ResourceManifest AssetTable is null, can not load:" + assetPath);
    return std::nullopt;
  }
  const auto& table = *Data.AssetTable;
  const auto lookUp = [&table](const std::string& key) -> std::optional<std::vector<std::string>> {
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return found->second;
  };
  if (auto found = lookUp(assetPath)) return found;
  // A path that already names an image gets one more try, "icon.png" as "icon.png.bytes", and then
  // fails without entering the chain below.
  if (assetPath.ends_with(".png") || assetPath.ends_with(".webp")) {
    assetPath += ".bytes";
    if (auto found = lookUp(assetPath)) return found;
    engine::Log::Error("Binary Image load failed: " + assetPath);
    return std::nullopt;
  }
  assetPath += ".png";
  if (auto found = lookUp(assetPath)) return found;
  // Each pair starts from the extension the step before left, so their order matters. "ui/icon" is
  // tried as given, then with .png, .prefab, .bytes, .jpg and .psd, and the first hit ends the
  // search.
  static constexpr std::pair<std::string_view, std::string_view> kFallBacks[] = {
      {".png", ".prefab"}, {".prefab", ".bytes"}, {".bytes", ".jpg"}, {".jpg", ".psd"}};
  for (const auto& [from, to] : kFallBacks) {
    ReplaceAll(assetPath, from, to);
    if (auto found = lookUp(assetPath)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> ResourcesManifest::GetAssetBundleNameByScene(const std::string& scenePath) const {
  if (!Data.SceneTable) {
    engine::Log::Error("Data.SceneTable == null");
    return std::nullopt;
  }
  const auto found = Data.SceneTable->find(scenePath);
  if (found == Data.SceneTable->end()) {
    engine::Log::Error("Data.SceneTable.ContainsKey false:" + scenePath);
    return std::nullopt;
  }
  return found->second;
}

std::optional<std::string> ResourcesManifest::GetAssetBundleNameBySceneLevelName(const std::string& sceneLevelName) const {
  // Two steps: the level name gives the scene record in RawData, and its ScenePath is the key into
  // SceneTable. Either miss is logged by the method called.
  const auto* scene = FindScene(sceneLevelName);
  if (!scene) return std::nullopt;
  return GetAssetBundleNameByScene(scene->ScenePath);
}

std::vector<std::string> ResourcesManifest::GetSameLoadOrderAssetBundles(std::int32_t loadOrder, bool isGeneral) const {
  std::vector<std::string> names;
  if (!CheckRawData("", true)) return names;
  for (const auto& [name, record] : RawData.AssetBundles) {
    if (isGeneral && record.IsEmbeded) names.push_back(record.AssetBundleName);
    if (record.LoadOrder == loadOrder && record.IsEmbeded == isGeneral) names.push_back(record.AssetBundleName);
  }
  return names;
}
