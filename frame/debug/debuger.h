#pragma once
// The game's gate in front of the engine's log: lines pass while EnableLog is set.
#include <string_view>

namespace engine {
class GameObject;
}

class Debuger {
 public:
  static inline bool EnableLog = true;

  // The object names the scene object a line is about; the engine's log shows the text.
  static void Log(std::string_view message, const engine::GameObject* object = nullptr);
  static void LogError(std::string_view message, const engine::GameObject* object = nullptr);
  static void LogWarning(std::string_view message, const engine::GameObject* object = nullptr);
};
