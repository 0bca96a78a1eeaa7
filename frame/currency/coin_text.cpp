/*
 * Turns float amounts into plain decimal texts and texts back into numbers. Formatting takes fmt's
 * scientific form apart into digits and exponent, then lays the digits out around the point;
 * parsing uses std::from_chars, which ignores the locale. The functions share no state.
 */
#include "frame/currency/coin_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::optional<std::string> FloatCoinText(float coin) {
  if (!std::isfinite(coin)) return std::nullopt;
  if (coin == 0) return "0";  // -0 too
  // "d.dddddde±x": the value rounded to 7 significant digits, then written out in full
  // whatever its size (1e30 and 1e-30 as much as 12.5).
  const std::string scientific = fmt::format("{:.{}e}", static_cast<double>(std::fabs(coin)), kSignificantDigits - 1);
  const std::size_t e = scientific.find('e');
  // Leaves out the point: 12.34568 is "1.234568e+01", so digits is "1234568" and exponent 1,
  // giving whole "12" and fraction "34568".
  const std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  const int exponent = std::atoi(scientific.c_str() + e + 1);

  std::string whole;
  std::string fraction;
  if (exponent < 0) {
    whole = "0";
    // Exponent -5 puts four zeros before the digits, since the first digit itself takes the fifth
    // place.
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent >= kSignificantDigits - 1) {
    whole = digits + std::string(static_cast<std::size_t>(exponent - (kSignificantDigits - 1)), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
    fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  // For an empty or all-zero fraction the search gives npos, and npos + 1 wraps to 0, so
  // everything is erased and no point is written.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return (coin < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

float CoinTextToFloat(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return text.starts_with("-") ? -HUGE_VALF : HUGE_VALF;
  return error == std::errc() ? value : 0.0f;
}

int AmountToInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    return text.starts_with("-") ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  // Parsing stops at the first non-digit, so "12.5" gives 12; with no digits value keeps its
  // initial 0.
  return value;
}
