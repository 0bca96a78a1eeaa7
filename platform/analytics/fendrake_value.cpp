#include "platform/analytics/fendrake_value.h"

#include <fmt/format.h>
#include <limits>

namespace {

// The shortest text that reads back as the same number, without an exponent.
template <class Number>
std::string PlainDecimal(Number number) {
  std::string text = fmt::format("{}", number);
  if (text.find_first_of("eE") == std::string::npos) return text;
  text = fmt::format("{:.{}f}", number, std::numeric_limits<Number>::max_digits10);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

FendrakeValue::FendrakeValue(double number) : text_(PlainDecimal(number)) {}
FendrakeValue::FendrakeValue(float number) : text_(PlainDecimal(number)) {}
