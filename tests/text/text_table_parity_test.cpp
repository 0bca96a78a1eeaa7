// The Traditional Chinese texts are the Simplified Chinese texts in traditional characters:
// same length, same placeholders and the same marks at the same places, key by key.

#include <string>

#include <gtest/gtest.h>

#include "tests/text/text_samples.h"

namespace {

bool IsMark(char32_t c) {
  return c < 0x80 || std::u32string_view(U"。，！？：、【】“”…").find(c) != std::u32string_view::npos;
}

// The game title is a setting of its own in each language, so it is left out of the comparison.
std::u32string WithoutTitle(std::string_view text, std::string_view title) {
  std::string out(text);
  if (const auto at = out.find(title); at != std::string::npos) out.erase(at, title.size());
  return CodePoints(out);
}

TEST(TextTableParityTest, TraditionalTextsMirrorTheSimplifiedOnes) {
  // 5286 has a shorter wording; 5290 and 5291 set their line break differently.
  for (int key : CatalogueKeys()) {
    if (key == 5286 || key == 5290 || key == 5291) continue;
    const std::u32string simplified =
        WithoutTitle(StringTemplateChinese::Tem(key)->chinese, SimplifiedChinese::kTitle);
    const std::u32string traditional = WithoutTitle(
        StringTemplateTraditionalChinese::Tem(key)->traditional_chinese, TraditionalChinese::kTitle);
    ASSERT_EQ(simplified.size(), traditional.size()) << key;
    for (std::size_t i = 0; i < simplified.size(); ++i) {
      if (IsMark(simplified[i]) || IsMark(traditional[i])) {
        EXPECT_EQ(simplified[i], traditional[i]) << key << " at " << i;
      }
    }
  }
}

TEST(TextTableParityTest, TheListedExceptionsDifferAsDescribed) {
  EXPECT_LT(CodePoints(StringTemplateTraditionalChinese::Tem(5286)->traditional_chinese).size(),
            CodePoints(StringTemplateChinese::Tem(5286)->chinese).size());
  EXPECT_EQ(StringTemplateChinese::Tem(5290)->chinese.find('\n'), std::string_view::npos);
  EXPECT_EQ(StringTemplateTraditionalChinese::Tem(5291)->traditional_chinese.find('\n'),
            std::string_view::npos);
}

}  // namespace
