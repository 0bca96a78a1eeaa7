#include "engine/json_text.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// nlohmann's message after its own "[json.exception...] parse error at line L, column C: ".
std::string_view Reason(std::string_view what) {
  const size_t column = what.find("column ");
  const size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
  return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string_view source, std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts from 1 and points at the character that could not be read.
    const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    error = fmt::format("{}:{}:{}: {}", source, line, column, Reason(e.what()));
    return std::nullopt;
  }
}

}  // namespace engine
