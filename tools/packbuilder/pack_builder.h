#pragma once
// Makes a content pack from a folder (content/README.md has the layout). Every
// immediate sub-folder becomes one container; "pack.json" beside them names the pack and
// may give each container a name, dependencies, a preload group, the embedded mark, a
// ".7z" form and a main asset, and lists the packages.
#include <filesystem>
#include <string>

namespace pack_builder {

struct Result {
  bool ok = false;
  std::string error;
  std::filesystem::path packFolder;  // <output>/<pack name in lower case>
};

Result Build(const std::filesystem::path& input, const std::filesystem::path& outputRoot);

}  // namespace pack_builder
