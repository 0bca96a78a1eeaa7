// Quoted values of the hand-built JSON texts and the text forms of event parameters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/analytics/fendrake_value.h"
#include "platform/analytics/json_quote.h"

namespace {

// Compares quoted strings and parameter texts with exact expected bytes, then parses quoted values
// back to show that escaping loses nothing. Queue entries are parted by "+++", so a quoted value
// must never contain three pluses in a row.
struct QuoteCase {
  const char* name;
  std::string value;
  std::string quoted;
};

TEST(JsonQuoteTest, PlainValuesKeepTheirBytesAndOthersAreEscaped) {
  const QuoteCase cases[] = {
      {"plain", "Pixel 7", "\"Pixel 7\""},
      {"Chinese", "网络未连接", "\"网络未连接\""},
      {"empty", "", "\"\""},
      {"two pluses", "a++b", "\"a++b\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line breaks and tab", "a\nb\r\tc", "\"a\\nb\\r\\tc\""},
      {"other control", std::string("a\x01" "b"), "\"a\\u0001b\""},
      {"three pluses", "a+++b", "\"a++\\u002bb\""},
      {"six pluses", "++++++", "\"++\\u002b++\\u002b\""},
      {"broken UTF-8", "a\xff", "\"a\xef\xbf\xbd\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonQuoted(c.value), c.quoted) << c.name;
}

TEST(JsonQuoteTest, AValidValueReadsBackUnchangedAndNeverHoldsTheQueueSeparator) {
  for (const std::string value : {"a+++b", "+++", "x\"y\\z\n", "GMT+08:00", "++++++++", "中文\t+"}) {
    const std::string quoted = JsonQuoted(value);
    EXPECT_EQ(nlohmann::json::parse(quoted).get<std::string>(), value);
    EXPECT_EQ(quoted.find("+++"), std::string::npos) << quoted;
  }
}

// A float prints by its own precision, so 0.1f gives "0.1" and not the longer digits of its double
// value, and 1e20 is written out without an exponent.
TEST(FendrakeValueTest, TextForms) {
  const std::pair<FendrakeValue, std::string> cases[] = {
      {FendrakeValue(1), "1"},
      {FendrakeValue(-1), "-1"},
      {FendrakeValue(1234567890123LL), "1234567890123"},
      {FendrakeValue(12.5f), "12.5"},
      {FendrakeValue(0.1f), "0.1"},
      {FendrakeValue(3.25), "3.25"},
      {FendrakeValue(0.0), "0"},
      {FendrakeValue(1e20), "100000000000000000000"},
      {FendrakeValue(std::nullopt), ""},
      {FendrakeValue("text"), "text"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.text(), text);
}

}  // namespace
