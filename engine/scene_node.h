#pragma once
// An object as its files describe it once template instances are expanded: what the
// world builds objects from, and what it keeps of each built object so that any of them
// can be copied later.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// Where a value was written: the file, and how many steps above the object that holds it
// the top of that file stands. Absolute references ("/A/B") start from that top: a
// template's root object, or the scene itself (one step above its root objects).
struct Origin {
  std::shared_ptr<const std::string> file;
  int levelsToTop = 0;

  const std::string& fileName() const;
};

struct ComponentNode {
  std::string type;
  nlohmann::json params = nlohmann::json::object();  // every field but "type"
  std::map<std::string, Origin, std::less<>> origins;  // per field; missing ones come from `origin`
  Origin origin;                                      // where the component was first written

  const Origin& OriginOf(std::string_view key) const;
};

struct ObjectNode {
  std::string name = "GameObject";
  bool active = true;
  int layer = 0;
  Vector3 position{}, rotation{}, scale{1, 1, 1};
  std::vector<ComponentNode> components;
  std::vector<ObjectNode> children;
  Origin origin;  // where the object was written (an instance: the file that placed it)
};

}  // namespace engine
