#pragma once
// Reading scene and template files into object nodes, with every template instance
// expanded and every override applied. The file format is described in engine/README.md.
// Each problem found is added to `problems` as "FILE: OBJECT PATH: what"; the result is
// none when there was any.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_node.h"

namespace engine {

class SceneFile {
 public:
  using Problems = std::vector<std::string>;

  // The root objects of a scene resource ("Scenes/GameScene").
  static std::optional<std::vector<ObjectNode>> ReadScene(std::string_view resource, Problems& problems);
  // A scene given as JSON by code (a content pack's); `label` stands for its file.
  static std::optional<std::vector<ObjectNode>> ReadScene(const nlohmann::json& file, std::string label,
                                                          Problems& problems);
  // The object of a template resource ("Prefabs/Coin").
  static std::optional<ObjectNode> ReadTemplate(std::string_view resource, Problems& problems);
  // A template given as JSON by code; `label` stands for its file in messages.
  static std::optional<ObjectNode> ReadTemplate(const nlohmann::json& node, std::string label, Problems& problems);
};

}  // namespace engine
