#pragma once
// Records to bytes and back in the frame's closed format (closed_binary_format.h): a
// record maps itself to JSON values (json_fields.h) and the bytes name the record's type.
#include <optional>
#include <string>
#include <string_view>

#include "content/file/file_helper.h"
#include "content/file/json_fields.h"
#include "engine/log.h"
#include "frame/serialization/closed_binary_format.h"
#include "frame/singletons/type_name.h"

class SimpleBinarySerializer {
 public:
  // The bytes of a value under a type name; false when it holds something else (binary data).
  static bool Encode(const std::string& typeName, const Json& value, std::string& bytes) {
    return ClosedBinaryFormat::Encode(typeName, value, bytes);
  }
  // The value, when the bytes are well formed and name that type; else none with the reason.
  static std::optional<Json> Decode(std::string_view bytes, const std::string& typeName, std::string& error) {
    return ClosedBinaryFormat::Decode(bytes, typeName, error);
  }

  template <class T>
  static bool SerializeToBytes(const T& object, std::string& bytes) {
    bytes.clear();
    try {
      Json json;
      to_json(json, object);
      if (Encode(SimpleTypeName<T>(), json, bytes)) return true;
      engine::Log::Error("SimpleBinarySerializer: " + SimpleTypeName<T>() + " holds a value the format has no room for");
    } catch (const std::exception& failure) {
      engine::Log::Error(failure.what());
    }
    bytes.clear();
    return false;
  }

  template <class T>
  static bool WriteToFileByte(const T& object, const std::string& path) {
    std::string bytes;
    if (!SerializeToBytes(object, bytes)) return false;
    try {
      FileHelper::WriteBytesToFile(path, bytes.data(), static_cast<std::int64_t>(bytes.size()));
      return true;
    } catch (const std::exception& failure) {
      engine::Log::Error(failure.what());
      return false;
    }
  }

  template <class T>
  static std::optional<T> FromBytes(std::string_view bytes, bool log) {
    if (bytes.empty()) return std::nullopt;
    std::string error;
    auto json = Decode(bytes, SimpleTypeName<T>(), error);
    try {
      if (json) {
        T record{};
        from_json(*json, record);
        return record;
      }
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    if (log) engine::Log::Error("SimpleBinarySerializer: " + error);
    return std::nullopt;
  }

  template <class T>
  static std::optional<T> ReadFromFileByte(const std::string& path, bool log) {
    if (path.empty()) return std::nullopt;
    const auto bytes = FileHelper::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return FromBytes<T>(*bytes, log);
  }
};
