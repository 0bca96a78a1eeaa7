#pragma once
// Component types by the name scene and template files use for them. The game
// registers its types at start; the engine registers its own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;

  static void Register(std::string typeName, Factory factory);
  template <class T>
  static void Register(std::string typeName) {
    Register(std::move(typeName), [] { return std::make_shared<T>(); });
  }
  // None when the type is unknown.
  static std::shared_ptr<Component> Create(std::string_view typeName);
  static bool Has(std::string_view typeName);
  static std::vector<std::string> Names();
};

}  // namespace engine
