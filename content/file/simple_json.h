#pragma once
// JSON files to records and back, over the mapper of json_fields.h. A read that fails
// (no JSON, a value of the wrong kind) is logged and answers none or false; a write goes
// to a temporary file that then takes the target's name, so a failed write leaves the
// old file as it was.
#include <optional>
#include <string>

#include "content/file/file_helper.h"
#include "content/file/json_fields.h"
#include "engine/log.h"

namespace simple_json_detail {
// Writes the text beside the target and renames it into place; false (logged) on failure.
bool ReplaceFile(const std::string& path, const std::string& text);
}  // namespace simple_json_detail

class SimpleJsonReader {
 public:
  template <class T>
  static std::optional<T> ReadFromFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const auto bytes = FileHelper::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return ReadFromString<T>(*bytes);
  }

  template <class T>
  static std::optional<T> ReadFromString(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
      T record{};
      from_json(Json::parse(text), record);
      return record;
    } catch (const std::exception& failure) {
      engine::Log::Error(std::string(failure.what()) + "\n");
      return std::nullopt;
    }
  }

  // Into the caller's record; true when it was set, and the record as it was otherwise.
  template <class T>
  static bool ReadFromFile(T& record, const std::string& path) {
    auto read = ReadFromFile<T>(path);
    if (!read) return false;
    record = std::move(*read);
    return true;
  }

  template <class T>
  static bool ReadFromString(T& record, const std::string& text) {
    auto read = ReadFromString<T>(text);
    if (!read) return false;
    record = std::move(*read);
    return true;
  }
};

class SimpleJsonWriter {
 public:
  template <class T>
  static bool WriteToString(const T& object, std::string& text) {
    text.clear();
    try {
      Json json;
      to_json(json, object);
      text = json.dump();
      return true;
    } catch (const std::exception& failure) {
      engine::Log::Error(failure.what());
      return false;
    }
  }

  template <class T>
  static bool WriteToFile(const T& object, const std::string& path) {
    std::string text;
    return WriteToString(object, text) && simple_json_detail::ReplaceFile(path, text);
  }
};
