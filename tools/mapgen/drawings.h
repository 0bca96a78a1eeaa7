#pragma once
// Which sprites the style kit has drawn: every name listed under "sprites" in the atlas
// lists (StyleKit/<Atlas>/atlas.json), as "Atlas:name". Names still "pending" are not
// drawn, so the scene leaves them out rather than show a placeholder.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mapgen {

class Drawings {
 public:
  // Reads every atlas list under the style kit's folder; a list that cannot be read is a fault.
  static Drawings Read(const std::filesystem::path& styleKit, std::vector<std::string>& faults);
  static Drawings Of(std::set<std::string> names) { return Drawings(std::move(names)); }

  bool Has(std::string_view reference) const { return names_.contains(std::string(reference)); }

 private:
  explicit Drawings(std::set<std::string> names) : names_(std::move(names)) {}
  std::set<std::string> names_;
};

}  // namespace mapgen
