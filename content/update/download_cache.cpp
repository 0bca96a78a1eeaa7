/*
 * Converts the cache records to and from JSON and loads or saves them as a file. The keys written
 * by to_json are the ones from_json reads, so a renamed key must change in both or saved entries
 * no longer load.
 */
#include "content/update/download_cache.h"

#include "content/file/simple_json.h"

void from_json(const Json& json, DownloadCacheData::AssetBundle& record) {
  json_fields::Read(json, "AssetBundleName", record.AssetBundleName);
  json_fields::Read(json, "Hash", record.Hash);
}

void to_json(Json& json, const DownloadCacheData::AssetBundle& record) {
  json = Json{{"AssetBundleName", record.AssetBundleName}, {"Hash", record.Hash}};
}

void from_json(const Json& json, DownloadCacheData& record) {
  json_fields::Read(json, "AssetBundles", record.AssetBundles);
}

void to_json(Json& json, const DownloadCacheData& record) { json = Json{{"AssetBundles", record.AssetBundles}}; }

bool DownloadCache::Load(const std::string& file) { return SimpleJsonReader::ReadFromFile(Data, file); }

bool DownloadCache::Save(const std::string& file) const { return SimpleJsonWriter::WriteToFile(Data, file); }
