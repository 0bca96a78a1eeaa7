// Broken UTF-8 reads as the platform reads it: each maximal invalid subsequence is one
// U+FFFD, and a sequence never reads past the text's end.
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(engine::NextCodePoint(text, pos));
  return out;
}

TEST(Utf8, EachMaximalInvalidSubsequenceReadsAsOneReplacement) {
  constexpr char32_t R = engine::kReplacementCharacter;
  const struct {
    std::string_view text;
    std::vector<char32_t> read;
  } cases[] = {
      {"a\xC3\xA9", {U'a', 0xE9}},
      {"\xF0\x9F\x98\x80!", {0x1F600, U'!'}},
      {"\xE2\x82", {R}},                // cut short at the end
      {"\xE2\x82x", {R, U'x'}},         // cut short before a letter
      {"\xC0\xAF", {R, R}},             // an overlong form
      {"\xED\xA0\x80", {R, R, R}},      // a surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
      {"\x80\xBF", {R, R}},             // continuations alone
  };
  for (const auto& c : cases) EXPECT_EQ(CodePoints(c.text), c.read) << testing::PrintToString(std::string(c.text));
  EXPECT_EQ(engine::ToValidUtf8("ok\xFF"), "ok\xEF\xBF\xBD");
}

}  // namespace
