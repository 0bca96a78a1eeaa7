/*
 * Keeps named callbacks in a function-local static list, built on first use, so that a
 * registration made during static initialisation in another source finds it ready.
 */
#include "engine/resets.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void Resets::Add(const std::string& name, std::function<void()> reset) {
  std::vector<Entry>& entries = Entries();
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
  if (it != entries.end()) {
    it->reset = std::move(reset);
  } else {
    entries.push_back({name, std::move(reset)});
  }
}

void Resets::RunAll() {
  // A reset may make a singleton that registers its own reset, so walk by index.
  for (std::size_t i = 0; i < Entries().size(); ++i) {
    // Copied rather than referenced: a reset that registers another may make the vector reallocate
    // while this one is still running.
    const std::function<void()> reset = Entries()[i].reset;
    if (reset) reset();
  }
}

std::vector<std::string> Resets::Names() {
  std::vector<std::string> names;
  for (const Entry& e : Entries()) names.push_back(e.name);
  return names;
}

}  // namespace engine
