/*
 * The constructor subscribes a callback that appends each log line to a list, the destructor ends
 * the subscription by its id, and the readers filter that list in arrival order.
 */
#pragma once
// Collects the engine's log lines while it lives.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"

class LogCapture {
 public:
  struct Line {
    std::string text;
    engine::LogType type;
  };

  LogCapture() {
    id_ = engine::Log::Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) { lines_.push_back({text, type}); });
  }
  ~LogCapture() { engine::Log::Unsubscribe(id_); }
  // The callback holds this object's address and the id belongs to one subscription, so a copy
  // would unsubscribe it twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  std::vector<std::string> Texts(engine::LogType type) const {
    std::vector<std::string> out;
    for (const Line& line : lines_)
      if (line.type == type) out.push_back(line.text);
    return out;
  }
  std::vector<std::string> Errors() const { return Texts(engine::LogType::Error); }
  // Compares whole lines; a part of a line does not match.
  bool Contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
  }
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<Line> lines_;
};
