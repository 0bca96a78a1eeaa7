#pragma once
// What a game keeps for the whole process (its managers and singletons, the engine's
// world and caches, the libraries' static state) registers here how to put itself back
// as a new process finds it, so that a second game in the same process, started by the
// in-process harness or a test, begins as a first run. Hooks and registered types are
// wiring, not state, and stay.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Resets {
 public:
  // Adds a reset under a name; adding the same name again replaces the reset in place.
  static void Add(const std::string& name, std::function<void()> reset);
  // Runs every reset in the order they were first added: the engine's world first, so
  // that components leave while the managers they talk to still stand.
  static void RunAll();
  static std::vector<std::string> Names();
};

}  // namespace engine
