/*
 * Demangles the compiler's type name, then cuts it down; if demangling fails, the raw name is
 * used.
 */
#pragma once
// The simple class name of a type ("AssetBundleManager" for ns::AssetBundleManager).
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

template <class T>
std::string SimpleTypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
  // Arguments go first, since their own "::" would mislead rfind: ns::Pool<ns::Item> becomes
  // ns::Pool, then Pool.
  if (const auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}
