#pragma once
// Named handlers for the native library's broadcast (reply action 56): every handler
// registered under the name is called with the argument text. A handler with an owner
// runs only while that component is alive, enabled and on an active object.
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"

class BroadcastRegistry {
 public:
  using Handler = std::function<void(const std::string& param)>;

  static int Add(std::string name, Handler handler, engine::Component* owner = nullptr);
  static void Remove(int id);
  // Calls the handlers of `name`; an unknown name does nothing. Returns how many ran.
  static int Dispatch(std::string_view name, const std::string& param);
  static void Clear();
};
