#pragma once
// Component types by the name scene and template files use for them. The game
// registers its types at start; the engine registers its own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/component.h"

namespace engine {

class ComponentRegistry {
 public:
  template <class T>
  static void Register(std::string typeName) {
    Add(std::move(typeName), typeid(T), [] { return MakeComponent<T>(); });
  }
  // None when the type is unknown.
  static std::shared_ptr<Component> Create(std::string_view typeName);
  static bool Has(std::string_view typeName);
  static std::vector<std::string> Names();
  // The name files use for a component's type; empty when it was never registered.
  static std::string NameOf(const std::type_info& type);
  // The type's C++ name, for messages about types no file can name.
  static std::string Demangled(const std::type_info& type);

 private:
  using Factory = std::function<std::shared_ptr<Component>()>;
  static void Add(std::string typeName, const std::type_info& type, Factory factory);
};

}  // namespace engine
