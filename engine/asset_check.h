#pragma once
// Checks shipped scene and template files the way loading them would, without running any
// hook: JSON syntax, template instances and overrides, component types and keys, values,
// references between objects, and every asset name a component names (sprites, figures,
// clips, ...), looked up by the kind's registered check.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetCheck {
 public:
  // Whether a name of this kind exists; `why` may say more when it does not.
  using NameCheck = std::function<bool(std::string_view name, std::string& why)>;
  static void AddNameKind(std::string kind, NameCheck exists);
  // False with `why` set when the name is missing or its kind has no check.
  static bool NameExists(std::string_view kind, std::string_view name, std::string& why);

  // Every problem of a scene resource ("Scenes/GameScene") or a template resource
  // ("Prefabs/Coin"), each naming the file, the object path and the key.
  static std::vector<std::string> CheckScene(std::string_view resource);
  static std::vector<std::string> CheckTemplate(std::string_view resource);
};

}  // namespace engine
