#pragma once
// A pack's package list "ResourcesPackage.cfg": named groups of asset paths. A pack
// manager finds a package's containers by looking each path up in the pack manifest.
#include <string>
#include <vector>

#include "content/file/json_fields.h"

struct ResourcesPackagesData {
  struct Package {
    std::string Name;
    std::vector<std::string> AssetList;
  };
  OrderedMap<Package> Packages;
};

void from_json(const Json& json, ResourcesPackagesData::Package& record);
void to_json(Json& json, const ResourcesPackagesData::Package& record);
void from_json(const Json& json, ResourcesPackagesData& record);
void to_json(Json& json, const ResourcesPackagesData& record);

class ResourcesPackages {
 public:
  ResourcesPackagesData Data;

  // True when the file was read; Data is left as it was otherwise.
  bool Load(const std::string& path);
  // The package of exactly that name (letter case counts), or none.
  const ResourcesPackagesData::Package* Find(const std::string& packageName) const;
};
