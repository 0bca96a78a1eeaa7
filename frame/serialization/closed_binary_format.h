#pragma once
// Values to bytes and back in a closed format of our own: only texts, numbers, booleans,
// lists and text-keyed maps are written, each length-checked on the way back. The bytes
// name the type they hold, so bytes of another type read back as none; no other kind of
// object is ever made from them. Layout (content/README.md): "TSB1", the type name, then
// one value.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class ClosedBinaryFormat {
 public:
  using Json = nlohmann::ordered_json;
  // The bytes of a value under a type name; false when it holds something else (binary data).
  static bool Encode(const std::string& typeName, const Json& value, std::string& bytes);
  // The value, when the bytes are well formed and name that type; else none with the reason.
  static std::optional<Json> Decode(std::string_view bytes, const std::string& typeName, std::string& error);
};
