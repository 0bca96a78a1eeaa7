#include "engine/json_text.h"

#include <algorithm>
#include <fmt/format.h>

#include <type_traits>

namespace engine {
namespace {

// nlohmann's DOM builder, keeping the place and message of the first fault instead of
// throwing: a syntax error and a number too large for a double (1e400) alike.
class PlacedParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  explicit PlacedParser(nlohmann::json& into) : json_sax_dom_parser(into, false) {}

  // A syntax error's position is the character that could not be read; a number's, its
  // last character, so it is moved to where the number starts.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& fault) {
    at_ = position;
    if constexpr (std::is_same_v<Exception, nlohmann::json::out_of_range>)
      at_ = position >= token.size() ? position - token.size() + 1 : 0;
    what_ = fault.what();
    return false;
  }

  std::size_t at() const { return at_; }
  const std::string& what() const { return what_; }

 private:
  std::size_t at_ = 0;
  std::string what_;
};

// nlohmann's message after its own "[json.exception...] " and, for a syntax error, its
// "parse error at line L, column C: ".
std::string_view Reason(std::string_view what) {
  if (const size_t tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
  if (!what.starts_with("parse error")) return what;
  const size_t column = what.find("column ");
  const size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
  return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string_view source, std::string& error) {
  nlohmann::json root;
  PlacedParser parser(root);
  if (nlohmann::json::sax_parse(text, &parser)) return root;
  // The position counts from 1 and points at the character that could not be read.
  const size_t at = std::min<size_t>(parser.at() > 0 ? parser.at() - 1 : 0, text.size());
  const std::string_view before = text.substr(0, at);
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  error = fmt::format("{}:{}:{}: {}", source, line, column, Reason(parser.what()));
  return std::nullopt;
}

}  // namespace engine
