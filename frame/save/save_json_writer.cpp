/*
 * Appends values to one growing string as JSON that is plain ASCII and holds only finite numbers.
 * The header's templates supply braces, commas and names and call the overloads here for the
 * leaves.
 */
#include "frame/save/save_json_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/utf8.h"

namespace {

void AppendCodeUnit(std::string& out, unsigned unit) { out += fmt::format("\\u{:04X}", unit); }

}  // namespace

// Lets %.6e round to 7 significant digits, drops trailing zeros, then places the point by the
// exponent alone. 1234.5 prints as 1.234500e+03, which leaves digits 12345 and exponent 3, so four
// digits go before the point.
std::string SaveJsonWriter::FormatFloat(float value) {
  // A countdown gone wild must not make the whole save unreadable: non-finite values are
  // written as the nearest finite ones.
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  // Also catches negative zero, which compares equal to 0 and would otherwise be written with a
  // sign.
  if (value == 0) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
  // buffer: [-]d.dddddde[+-]xx
  const std::string_view text(buffer);
  const bool negative = text[0] == '-';
  const std::size_t start = negative ? 1 : 0;
  std::string digits;
  digits += text[start];
  digits += text.substr(start + 2, 6);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(buffer + text.find('e') + 1);

  std::string out = negative ? "-" : "";
  // 12345678 becomes 1.234568E+07 and 0.00005 becomes 5E-05, while 0.0001, with exponent -4, stays
  // in plain form.
  if (exponent >= 7 || exponent <= -5) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
  } else if (exponent >= 0) {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    // Zeros dropped above may belong to the whole part: 1200 has digits 12 and needs four places,
    // so two zeros are put back.
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
  } else {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

void SaveJsonWriter::Value(int value) { out_ += std::to_string(value); }

void SaveJsonWriter::Value(float value) { out_ += FormatFloat(value); }

void SaveJsonWriter::Value(bool value) { out_ += value ? "true" : "false"; }

void SaveJsonWriter::Value(const std::string& value) {
  out_ += '"';
  for (std::size_t pos = 0; pos < value.size();) {
    // NextCodePoint moves `pos` on by itself, which is why the loop header has no step.
    const char32_t cp = engine::NextCodePoint(value, pos);
    switch (cp) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\t': out_ += "\\t"; break;
      case '\n': out_ += "\\n"; break;
      case '\f': out_ += "\\f"; break;
      case '\r': out_ += "\\r"; break;
      default:
        if (cp >= 0x20 && cp <= 0x7E) {
          out_ += static_cast<char>(cp);
        } else if (cp < 0x10000) {
          AppendCodeUnit(out_, static_cast<unsigned>(cp));
        } else {
          const char32_t v = cp - 0x10000;
          AppendCodeUnit(out_, static_cast<unsigned>(0xD800 + (v >> 10)));
          AppendCodeUnit(out_, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        }
    }
  }
  out_ += '"';
}

void SaveJsonWriter::Value(const DateTime& value) {
  out_ += fmt::format("\"{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}\"", value.month, value.day, value.year, value.hour,
                      value.minute, value.second);
}
