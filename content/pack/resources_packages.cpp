/*
 * Reads the package list into Data and finds packages in it by name. Load has to succeed before
 * Find can return anything from a file.
 */
#include "content/pack/resources_packages.h"

#include "content/file/simple_json.h"

void from_json(const Json& json, ResourcesPackagesData::Package& record) {
  json_fields::Read(json, "Name", record.Name);
  json_fields::Read(json, "AssetList", record.AssetList);
}

void to_json(Json& json, const ResourcesPackagesData::Package& record) {
  json = Json{{"Name", record.Name}, {"AssetList", record.AssetList}};
}

void from_json(const Json& json, ResourcesPackagesData& record) { json_fields::Read(json, "Packages", record.Packages); }

void to_json(Json& json, const ResourcesPackagesData& record) { json = Json{{"Packages", record.Packages}}; }

bool ResourcesPackages::Load(const std::string& path) { return SimpleJsonReader::ReadFromFile(Data, path); }

// The pointer refers into Data, so do not keep it across another Load or a change to Packages.
const ResourcesPackagesData::Package* ResourcesPackages::Find(const std::string& packageName) const {
  return Data.Packages.find(packageName);
}
