/*
 * Answers lookups by name over a manifest's entries, through a map of positions built once in the
 * constructor, and gives empty or zero values for unknown names.
 */
#include "content/container/assets.h"

AssetBundleManifest::AssetBundleManifest(std::vector<container_format::ManifestEntry> entries)
    : entries_(std::move(entries)) {
  // emplace keeps the first position when a name repeats, so Find gives the earlier entry, while
  // GetAllAssetBundles still lists both.
  for (std::size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
}

const container_format::ManifestEntry* AssetBundleManifest::Find(const std::string& name) const {
  const auto at = byName_.find(name);
  return at == byName_.end() ? nullptr : &entries_[at->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
  const auto* entry = Find(name);
  return entry ? entry->dependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
  const auto* entry = Find(name);
  return entry ? entry->hash : std::string(32, '0');
}
