#pragma once

// Texts of coin amounts as the screens show them: exponent notation written out as plain
// digits, and the whole-number part of a coin total.
#include <string>
#include <string_view>
#include <vector>

class UnitConversion {
 public:
  static std::string ConvertString(std::string_view text);
  static std::string StringDisplay(std::string_view text);
  // ConvertString, then everything before the last ".".
  static std::string ConvertString_integer(std::string_view text);
  // The part before the last "." and the part after it, or the whole text alone.
  static std::vector<std::string> LasetIndexOf(std::string_view text);
  static std::string ConvertString_NotDecimals(std::string_view text);
};
