#pragma once
// "DownloadCache.cfg" in a pack's staging folder: the containers an update that failed
// half-way had already fetched, each with the hash the new main manifest gave it, so
// that the next run skips them while their hash is unchanged.
#include <string>

#include "content/file/json_fields.h"

struct DownloadCacheData {
  struct AssetBundle {
    std::string AssetBundleName;
    std::string Hash;
  };
  OrderedMap<AssetBundle> AssetBundles;
};

void from_json(const Json& json, DownloadCacheData::AssetBundle& record);
void to_json(Json& json, const DownloadCacheData::AssetBundle& record);
void from_json(const Json& json, DownloadCacheData& record);
void to_json(Json& json, const DownloadCacheData& record);

class DownloadCache {
 public:
  DownloadCacheData Data;

  // Replaces Data when the file exists and reads; leaves it otherwise.
  bool Load(const std::string& file);
  bool Save(const std::string& file) const;
  bool HasData() const { return !Data.AssetBundles.empty(); }
};
