/*
 * Takes the list text of table cells apart into parts, item stacks and numbers. Missing parts come
 * back as none and unreadable numbers as 0, so callers can treat a malformed cell like an absent
 * one.
 */
#include "simulation/activities/tasks/task_cells.h"

#include <charconv>
#include <cmath>

namespace task_cells {

// Empty parts are kept, so positions hold: "a,,b" gives three parts, and an empty text gives one
// empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::string> Entry(std::string_view text, char separator, int index) {
  if (index < 0) return std::nullopt;
  std::vector<std::string> parts = Split(text, separator);
  if (index >= static_cast<int>(parts.size())) return std::nullopt;
  return std::move(parts[static_cast<size_t>(index)]);
}

std::optional<ItemData> ItemStack(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  // "0" has no separator and ":3" no id, so both give none; "55:x" still gives item 55, with a
  // count of 0.
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  return ItemData(std::string(text.substr(0, at)), Int(text.substr(at + 1)));
}

int Int(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "3a" and " 3" both give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

float Float(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which isfinite turns into 0.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

}  // namespace task_cells
