#pragma once
// What a container gives besides sounds: texts and binary files, JSON templates of scene
// objects, and the main manifest record.
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/container/container_format.h"

// A text or binary file ("ui/readme.txt", "data/table.bytes").
struct TextAsset {
  std::string name;   // the last segment without its extension
  std::string bytes;
  const std::string& text() const { return bytes; }
};

// A template of scene objects, in the form engine::World::Instantiate takes.
struct TemplateAsset {
  std::string name;
  nlohmann::json root;
};

// The record of a pack's main manifest container: every container, each one's hash and
// the containers it needs in load order.
class AssetBundleManifest {
 public:
  explicit AssetBundleManifest(std::vector<container_format::ManifestEntry> entries);

  std::vector<std::string> GetAllAssetBundles() const;
  // Empty for a container the record does not list.
  std::vector<std::string> GetAllDependencies(const std::string& name) const;
  // 32 lower-case hex digits; 32 zeros for a container the record does not list.
  std::string GetAssetBundleHash(const std::string& name) const;

 private:
  const container_format::ManifestEntry* Find(const std::string& name) const;
  std::vector<container_format::ManifestEntry> entries_;
  std::unordered_map<std::string, std::size_t> byName_;
};
