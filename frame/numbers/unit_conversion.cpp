/*
 * Rewrites amount texts through GameCommon and splits them at the last ".". ConvertString is the
 * step that StringDisplay and ConvertString_integer build on, while ConvertString_NotDecimals
 * returns its input unchanged.
 */
#include "frame/numbers/unit_conversion.h"

#include "frame/common/game_common.h"

std::string UnitConversion::ConvertString(std::string_view text) {
  return GameCommon::ScientificNotationChangeToD(text);
}

std::string UnitConversion::StringDisplay(std::string_view text) { return ConvertString(text); }

std::string UnitConversion::ConvertString_integer(std::string_view text) {
  // front() is valid because LasetIndexOf returns at least one element: "12.50" gives "12" and
  // "50", "12" gives itself.
  return LasetIndexOf(ConvertString(text)).front();
}

std::vector<std::string> UnitConversion::LasetIndexOf(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {std::string(text)};
  return {std::string(text.substr(0, dot)), std::string(text.substr(dot + 1))};
}

std::string UnitConversion::ConvertString_NotDecimals(std::string_view text) { return std::string(text); }
