#pragma once
// JSON read from text, with the place of a fault, "FILE:LINE:COLUMN: what went wrong", so
// the person who wrote the file can go straight to it: a syntax error, or a number too
// large for a double (1e400).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
 public:
  // None on a fault, with `error` set as above; `source` names the text's file.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source, std::string& error);
};

}  // namespace engine
