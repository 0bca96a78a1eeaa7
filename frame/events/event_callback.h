#pragma once
// One handler of the event bus: a free function, or a member function bound to its
// object. Two callbacks are equal when they name the same function on the same object,
// so a handler can be removed by naming it again.
#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

template <class... Args>
class EventCallback {
 public:
  using Function = void (*)(Args...);

  EventCallback(Function function) : thunk_(&CallFunction) { Store(function); }

  template <class T, class... Params>
    requires(sizeof...(Params) == sizeof...(Args))
  EventCallback(T* target, void (T::*method)(Params...)) : target_(target), thunk_(&CallMethod<T, Params...>) {
    Store(method);
  }

  void operator()(const Args&... args) const { thunk_(*this, args...); }

  bool operator==(const EventCallback& other) const {
    return target_ == other.target_ && thunk_ == other.thunk_ && function_ == other.function_;
  }

 private:
  using Thunk = void (*)(const EventCallback&, const Args&...);

  template <class F>
  void Store(F f) {
    static_assert(sizeof(F) <= sizeof(function_), "function pointer too wide");
    std::memcpy(function_.data(), &f, sizeof(F));
  }
  template <class F>
  F Load() const {
    F f;
    std::memcpy(&f, function_.data(), sizeof(F));
    return f;
  }

  static void CallFunction(const EventCallback& self, const Args&... args) { self.Load<Function>()(args...); }

  template <class T, class... Params>
  static void CallMethod(const EventCallback& self, const Args&... args) {
    using Method = void (T::*)(Params...);
    (static_cast<T*>(self.target_)->*self.Load<Method>())(args...);
  }

  void* target_ = nullptr;
  Thunk thunk_;
  std::array<unsigned char, 2 * sizeof(void*)> function_{};
};

// How the bus's error logs name a callback type: "Callback", "Callback<int>",
// "Callback<Transform, string>".
template <class T>
inline std::string EventArgName() {
  if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, engine::Transform*>) return "Transform";
  else if constexpr (std::is_same_v<T, engine::GameObject*>) return "GameObject";
  else if constexpr (std::is_same_v<T, engine::Vector3>) return "Vector3";
  else return typeid(T).name();
}

template <class... Args>
inline std::string EventCallbackName() {
  std::string name = "Callback";
  if constexpr (sizeof...(Args) > 0) {
    std::string list;
    ((list += (list.empty() ? "" : ", ") + EventArgName<Args>()), ...);
    name += "<" + list + ">";
  }
  return name;
}
