/*
 * Maps the type names used in scene files to factories and back. Registering a type fills two maps
 * in one shared registry: one from name to factory, which creation and listing read, and one from
 * C++ type to name, which the reverse lookup reads.
 */
#include "engine/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

namespace engine {
namespace {

struct Registry {
  // The transparent std::less<> lets Create and Has look up a string_view without building a
  // string.
  std::map<std::string, std::function<std::shared_ptr<Component>()>, std::less<>> factories;
  std::map<std::type_index, std::string> names;
};

Registry& R() {
  // Built on first use, so a registration that runs during static initialisation still finds it
  // ready.
  static Registry registry;
  return registry;
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, const std::type_info& type, Factory factory) {
  // Copies typeName before the next line moves it away; swapping the two would store an empty
  // name.
  R().names.insert_or_assign(std::type_index(type), typeName);
  R().factories[std::move(typeName)] = std::move(factory);
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  const auto it = R().factories.find(typeName);
  return it == R().factories.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return R().factories.contains(typeName); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : R().factories) names.push_back(name);
  return names;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  const auto it = R().names.find(std::type_index(type));
  return it == R().names.end() ? std::string() : it->second;
}

std::string ComponentRegistry::Demangled(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace engine
