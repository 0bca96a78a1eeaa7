/*
 * Checks the helpers that turn number texts into display texts by expanding exponents and cutting
 * at the last point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/numbers/unit_conversion.h"

namespace {

// The exponent is expanded before the cut, and the cut is at the last point, so "1.2.3" keeps
// "1.2". The sign survives even on "-0".
TEST(UnitConversion, ShowsTheWholeNumberPart) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {{"1234.56", "1234"}, {"1.5E+07", "15000000"}, {"999", "999"}, {"-0.5", "-0"}, {"1.2.3", "1.2"}};
  for (const auto& c : cases) EXPECT_EQ(UnitConversion::ConvertString_integer(c.text), c.shown) << c.text;
}

TEST(UnitConversion, ExponentTextsBecomeDigitsOthersStay) {
  EXPECT_EQ(UnitConversion::ConvertString("12.5"), "12.5");
  EXPECT_EQ(UnitConversion::StringDisplay("1.234568E+08"), "123456800");
  EXPECT_EQ(UnitConversion::ConvertString_NotDecimals("1.5E+07"), "1.5E+07");
  EXPECT_EQ(UnitConversion::LasetIndexOf("12"), std::vector<std::string>{"12"});
  EXPECT_EQ(UnitConversion::LasetIndexOf("1.2.3"), (std::vector<std::string>{"1.2", "3"}));
}

}  // namespace
