#include "platform/analytics/json_quote.h"

#include <fmt/format.h>

#include "engine/utf8.h"

void AppendJsonQuoted(std::string& out, std::string_view value) {
  const std::string valid = engine::ToValidUtf8(value);
  out += '"';
  int plusRun = 0;
  for (const char c : valid) {
    plusRun = c == '+' ? plusRun + 1 : 0;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '+':
        if (plusRun == 3) {
          out += "\\u002b";
          plusRun = 0;
        } else {
          out += c;
        }
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        else
          out += c;
    }
  }
  out += '"';
}

std::string JsonQuoted(std::string_view value) {
  std::string out;
  AppendJsonQuoted(out, value);
  return out;
}
