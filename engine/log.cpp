#include "engine/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  bool outputEnabled = true;
  int nextId = 1;
  std::map<int, Log::Listener> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

void Emit(std::string_view message, std::string_view stack, LogType type) {
  LogState& s = State();
  if (s.outputEnabled) {
    static constexpr const char* kTags[] = {"error", "assert", "warning", "info", "exception"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(type)], static_cast<int>(message.size()),
                 message.data());
  }
  const std::string text(message), trace(stack);
  // Copy so a listener may unsubscribe itself while being called.
  const auto listeners = s.listeners;
  for (const auto& [id, listener] : listeners) listener(text, trace, type);
}

}  // namespace

void Log::Info(std::string_view message) { Emit(message, {}, LogType::Log); }
void Log::Warning(std::string_view message) { Emit(message, {}, LogType::Warning); }
void Log::Error(std::string_view message) { Emit(message, {}, LogType::Error); }
void Log::Exception(std::string_view message, std::string_view stack) { Emit(message, stack, LogType::Exception); }

void Log::SetOutputEnabled(bool enabled) { State().outputEnabled = enabled; }
bool Log::OutputEnabled() { return State().outputEnabled; }

int Log::Subscribe(Listener listener) {
  LogState& s = State();
  const int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::Unsubscribe(int id) { State().listeners.erase(id); }

}  // namespace engine
