// The Japanese, Thai and Vietnamese tables hold the whole key catalogue, in the order of
// the Traditional Chinese table, with a text for every key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/string_template_japanese.h"
#include "text/string_template_thai.h"
#include "text/string_template_traditional_chinese.h"
#include "text/string_template_vietnamese.h"

namespace {

template <class Table, class Field>
std::vector<std::string> KeysWithTexts(Field field) {
  std::vector<std::string> keys;
  for (const Table* row : Table::Dic()) {
    if (!(row->*field).empty()) keys.emplace_back(row->key);
  }
  return keys;
}

TEST(LanguageTablesTest, EveryTableHoldsTheWholeCatalogue) {
  const auto catalogue =
      KeysWithTexts<StringTemplateTraditionalChinese>(&StringTemplateTraditionalChinese::traditional_chinese);
  ASSERT_EQ(catalogue.size(), 2860u);
  EXPECT_EQ(KeysWithTexts<StringTemplateJapanese>(&StringTemplateJapanese::Japanese), catalogue);
  EXPECT_EQ(KeysWithTexts<StringTemplateThai>(&StringTemplateThai::thai), catalogue);
  EXPECT_EQ(KeysWithTexts<StringTemplateVietnamese>(&StringTemplateVietnamese::Vietnamese), catalogue);
}

}  // namespace
