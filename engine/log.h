#pragma once
// The engine's log: info, warning and error lines, a global output switch, and a
// stream that listeners (the crash reporter, tests) subscribe to. Warnings and errors
// also go to a log file once one is set, whatever the console switch says, so that
// they reach a place a person can read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  using Listener = std::function<void(const std::string& message, const std::string& stack, LogType)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message, std::string_view stack);

  // Output to the console; listeners hear every line either way.
  static void SetOutputEnabled(bool enabled);
  static bool OutputEnabled();

  // Appends every warning, error, assertion and exception to `file` from now on,
  // starting afresh when it has grown past `limitBytes` (the previous file kept as
  // "<file>.1"). An empty path stops it.
  static void SetFile(const std::filesystem::path& file, std::uintmax_t limitBytes = 1 << 20);

  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);
};

}  // namespace engine
