/*
 * Checks GameCommon's text and number helpers: splitting on commas and colons, countdown texts,
 * rewriting exponent notation as plain digits, and drawing random integers from a range. Most
 * tests are tables of input and expected text. The random tests pass in their own seeded
 * generator, so they neither use nor disturb the game's random source.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/common/game_common.h"

namespace {

using Pieces = std::vector<std::string>;

// A text with n separators gives n + 1 pieces, so the empty text gives one empty piece and not an
// empty list. This differs from StringToList_commaSpace, which drops empty pieces.
TEST(GameCommon, SplittersKeepEmptyPieces) {
  EXPECT_EQ(GameCommon::StringToList_comma(""), Pieces{""});
  EXPECT_EQ(GameCommon::StringToList_comma("0"), Pieces{"0"});
  EXPECT_EQ(GameCommon::StringToList_comma("a,,b"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(GameCommon::StringToList_comma(",x,"), (Pieces{"", "x", ""}));
  const Pieces cells = GameCommon::StringToList_comma("1:2,3:4");
  ASSERT_EQ(cells, (Pieces{"1:2", "3:4"}));
  EXPECT_EQ(GameCommon::StringToList_colon(cells[0]), (Pieces{"1", "2"}));
  EXPECT_EQ(GameCommon::StringToList_colon(cells[1]), (Pieces{"3", "4"}));
}

TEST(GameCommon, CountdownTexts) {
  // Fractions are cut, not rounded: 59.9 shows 59 seconds. Hours appear from 3600 on. With
  // showHour off they are dropped and not folded into minutes: 3700 leaves 100 seconds, shown as
  // 01:40. Negative values and NaN read as zero.
  const struct {
    float seconds;
    bool showHour;
    const char* text;
  } cases[] = {
      {0, true, "00:00"},       {9.99f, true, "00:09"},     {59.9f, true, "00:59"},     {61, true, "01:01"},
      {600, true, "10:00"},     {3599, true, "59:59"},      {3599.9f, true, "59:59"},   {3600, true, "01:00:00"},
      {36000, true, "10:00:00"}, {86399, true, "23:59:59"}, {360000, true, "100:00:00"}, {3700, false, "01:40"},
      {-5, true, "00:00"},      {std::numeric_limits<float>::quiet_NaN(), true, "00:00"},
      {-std::numeric_limits<float>::infinity(), true, "00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameCommon::TransTimeSecondIntToString(c.seconds, c.showHour), c.text) << c.seconds;
}

TEST(GameCommon, ExponentNotationBecomesPlainDigits) {
  // Text without a capital E comes back as it was. Trailing zeros of the mantissa count as places,
  // so 1.50E+01 gives 15.0 where -1.5E+01 gives -15.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"12345", "12345"},          {"1.5e+10", "1.5e+10"},  // only a capital E is recognised
      {"1.234568E+08", "123456800"}, {"1.5E+10", "15000000000"}, {"1E-05", "0.00001"},
      {"2E+07", "20000000"},       {" -1.5E+01 ", "-15"},     {"1.50E+01", "15.0"},
      {"0E+05", "0"},              {"1E+28", "10000000000000000000000000000"},
      {"1E-30", "0.0000000000000000000000000000"},  // beyond 28 places the decimal rounds
  };
  for (const auto& c : cases) EXPECT_EQ(GameCommon::ScientificNotationChangeToD(c.in), c.out) << c.in;
  // Broken text throws one kind of exception, while a well-formed number too large for the decimal
  // throws another: 1E+28 still fits, 1E+29 does not.
  for (const char* bad : {"E", "1E", "1.2E+x", "abcE", "1E+07 7"})
    EXPECT_THROW(GameCommon::ScientificNotationChangeToD(bad), std::invalid_argument) << bad;
  EXPECT_THROW(GameCommon::ScientificNotationChangeToD("1E+29"), std::overflow_error);
}

TEST(GameCommon, RandomDrawOfDistinctNumbers) {
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    // The arguments are the lower bound and whether it counts, the upper bound and whether it
    // counts, how many to draw, the generator, and whether repeats are allowed.
    const std::vector<int> two = GameCommon::GetRandom(2, true, 7, true, 2, rng, false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    for (const int n : two) EXPECT_TRUE(n >= 2 && n <= 7) << n;
  }
  // Exclusive bounds, and a count beyond the range stops once every number is taken.
  const std::vector<int> all = GameCommon::GetRandom(0, false, 4, false, 10, rng, false);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3}));
  // With the upper bound left out, 5 to 5 holds no number; the draw must return empty and not keep
  // looking.
  EXPECT_EQ(GameCommon::GetRandom(5, true, 5, false, 2, rng, false), std::vector<int>{});
}

TEST(GameCommon, RandomDrawWithRepeatsAllowed) {
  std::mt19937 rng(3);
  bool sawRepeat = false;
  for (int round = 0; round < 200 && !sawRepeat; ++round) {
    // From 2 up to but not including 3 there is just the number 2, so a draw of two has to repeat
    // it.
    const std::vector<int> two = GameCommon::GetRandom(2, true, 3, false, 2, rng, true);
    ASSERT_EQ(two.size(), 2u);
    sawRepeat = two[0] == two[1];
  }
  EXPECT_TRUE(sawRepeat);
}

}  // namespace
