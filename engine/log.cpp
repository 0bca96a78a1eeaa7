/*
 * Sends each log call through Emit to the log file, then the console, then the listeners. The file
 * has its own mutex, skips info lines and keeps itself near a size limit by rotating; the console
 * follows the output switch. All of it hangs on one static LogState.
 */
#include "engine/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/clock.h"

namespace engine {
namespace {

// Indexed by LogType's numeric value, so the order has to match that enum.
constexpr const char* kTags[] = {"error", "assert", "warning", "info", "exception"};

// The file keeps only what someone reading it afterwards needs: no info lines.
class LogFile {
 public:
  void Open(const std::filesystem::path& file, std::uintmax_t limit) {
    std::lock_guard lock(mutex_);
    Close();
    path_ = file;
    limit_ = limit;
    if (path_.empty()) return;
    std::error_code ec;
    // Counts what the file already holds, so the limit spans several runs of the program.
    size_ = std::filesystem::file_size(path_, ec);
    if (ec) size_ = 0;
    out_ = std::fopen(path_.c_str(), "a");
  }

  void Write(LogType type, std::string_view message) {
    if (type == LogType::Log) return;
    std::lock_guard lock(mutex_);
    if (!out_) return;
    // Checked before writing, so the file can pass the limit by its last line: at 1048570 of
    // 1048576 bytes a 100-byte line still goes in.
    if (size_ >= limit_) Rotate();
    // Rotate may have failed to reopen the file.
    if (!out_) return;
    const CivilTime t = WallClock::LocalNow();
    const std::string line = fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d} [{}] {}\n", t.year, t.month, t.day,
                                         t.hour, t.minute, t.second, kTags[static_cast<int>(type)], message);
    std::fwrite(line.data(), 1, line.size(), out_);
    // Flushed per line, so the line has left the process's own buffer if the program dies next.
    std::fflush(out_);
    size_ += line.size();
  }

 private:
  void Close() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }
  // The caller holds mutex_, which one thread cannot lock twice, so no lock is taken here.
  void Rotate() {
    Close();
    std::error_code ec;
    std::filesystem::rename(path_, path_.string() + ".1", ec);
    out_ = std::fopen(path_.c_str(), "a");
    size_ = 0;
  }

  std::mutex mutex_;
  std::filesystem::path path_;
  std::uintmax_t limit_ = 0;
  std::uintmax_t size_ = 0;
  std::FILE* out_ = nullptr;
};

struct LogState {
  bool outputEnabled = true;
  int nextId = 1;
  std::map<int, Log::Listener> listeners;
  LogFile file;
};

LogState& State() {
  static LogState state;
  return state;
}

void Emit(std::string_view message, std::string_view stack, LogType type) {
  LogState& s = State();
  s.file.Write(type, message);
  if (s.outputEnabled) {
    // The length is passed because a string_view need not end in NUL.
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

void Log::SetFile(const std::filesystem::path& file, std::uintmax_t limitBytes) { State().file.Open(file, limitBytes); }

int Log::Subscribe(Listener listener) {
  LogState& s = State();
  const int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::Unsubscribe(int id) { State().listeners.erase(id); }

}  // namespace engine
