// Lookups of the text tables: joined keys, prefix queries, the one-time build.

#include <string>

#include <gtest/gtest.h>

#include "tests/text/text_samples.h"

// The fixture holds no state. The type parameter supplies the table to look in, so every typed
// test below runs once for each of the five languages and must not expect a text of one language.
template <class Language>
class TextTableLookupTest : public ::testing::Test {};

using Languages = ::testing::Types<SimplifiedChinese, TraditionalChinese, Japanese, Thai, Vietnamese>;
TYPED_TEST_SUITE(TextTableLookupTest, Languages);

TYPED_TEST(TextTableLookupTest, KeyGivenAsTextOrIntegerFindsTheSameRow) {
  using Table = typename TypeParam::Table;
  for (int key : {100, 5084, 9918}) {
    const Table* byInteger = Table::Tem(key);
    ASSERT_NE(byInteger, nullptr) << key;
    // Compares pointers, not texts: both forms of the key must lead to the very same row object.
    EXPECT_EQ(byInteger, Table::Tem(std::to_string(key))) << key;
    EXPECT_EQ(byInteger->key, std::to_string(key));
  }
}

TYPED_TEST(TextTableLookupTest, KeysThatAreNotExactlyATextKeyFindNothing) {
  using Table = typename TypeParam::Table;
  // The lookup must compare the key as it stands. Parsing it as a number would let "0100" and "
  // 100" find row 100, and splitting at commas would let the joined list find something.
  for (const char* key : {"5018", "5019", "99", "0100", " 100", "100 ", "0", "4010", "6141",
                          "7701,7702,7703,7704", "9919", ""}) {
    EXPECT_EQ(Table::Tem(key), nullptr) << '"' << key << '"';
  }
  EXPECT_EQ(Table::Tem(99), nullptr);
  // Two parts are joined with a colon, so this must not find row 5001, which plain concatenation
  // would give.
  EXPECT_EQ(Table::Tem(5, "001"), nullptr);  // joined as "5:001"
  EXPECT_EQ(Table::Tem("5084", 1), nullptr);
}

TYPED_TEST(TextTableLookupTest, ListingEverythingGivesEveryRowInAscendingKeyOrder) {
  using Table = typename TypeParam::Table;
  const auto rows = Table::Lis();
  ASSERT_EQ(rows.size(), 2860u);
  EXPECT_EQ(rows.front()->key, "100");
  EXPECT_EQ(rows.back()->key, "9918");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // The keys are compared as numbers because as text "1000" sorts before "993". The strict
    // comparison also rules out a key listed twice.
    EXPECT_LT(std::stoi(std::string(rows[i - 1]->key)), std::stoi(std::string(rows[i]->key)))
        << "993 must come before 1000, 1185 before 4001";
  }
}

TYPED_TEST(TextTableLookupTest, ListingOneKeyGivesThatRowAloneAndTwoKeysNothing) {
  using Table = typename TypeParam::Table;
  // A prefix has to match a whole key part, not just its first characters. That is also why "50"
  // finds nothing below, although 500 and 5001 begin with it.
  const auto statue = Table::Lis(500);
  ASSERT_EQ(statue.size(), 1u) << "5001 to 5009 must not match the prefix 500";
  EXPECT_EQ(statue.front(), Table::Tem(500));
  ASSERT_EQ(Table::Lis("5001").size(), 1u);
  EXPECT_TRUE(Table::Lis("50").empty());
  EXPECT_TRUE(Table::Lis(5001, 1).empty());
}

TYPED_TEST(TextTableLookupTest, TheTableIsBuiltOnceAndKeepsItsRows) {
  using Table = typename TypeParam::Table;
  // The row is fetched before the dictionary is asked for and compared again afterwards. A second
  // build would give the rows new addresses and break code that keeps such pointers.
  const Table* first = Table::Tem(100);
  const auto& dictionary = Table::Dic();
  EXPECT_EQ(&dictionary, &Table::Dic());
  EXPECT_EQ(dictionary.size(), 2860u);
  EXPECT_EQ(Table::Dic().size(), 2860u);
  EXPECT_EQ(Table::Tem(100), first);
  for (const Table* row : dictionary) {
    // Finding each row by its own key also uncovers duplicates: of two rows with the same key, the
    // search could return only one.
    ASSERT_EQ(dictionary.Find(row->key), row) << row->key;
  }
}

TEST(SimplifiedChineseLookupTest, TheRowsTheLookupExamplesName) {
  EXPECT_EQ(StringTemplateChinese::Tem(100)->chinese, "弥勒像");
  EXPECT_EQ(StringTemplateChinese::Tem("9918")->chinese, "好好干，不要让上头失望。");
  // front() needs a list that is not empty. The typed test above asserts that listing 500 gives
  // exactly one row.
  EXPECT_EQ(StringTemplateChinese::Lis(500).front()->chinese, "释迦摩尼像");
  EXPECT_EQ(StringTemplateChinese::Lis(5001).front()->chinese, "菜地");
  EXPECT_EQ(FormatText(StringTemplateChinese::Tem(6819)->chinese, {"3"}),
            "化缘时的随身粮食，携带之后此行魅力+3");
  // The arguments fill the placeholders by number, and the ASCII comma between the first two names
  // belongs to the stored text.
  EXPECT_EQ(FormatText(StringTemplateChinese::Tem(5021)->chinese, {"甲", "乙", "丙"}),
            "僧人甲,乙和丙主动要求前往。");
}

TEST(TraditionalChineseLookupTest, TheRowsTheLookupExamplesName) {
  EXPECT_EQ(StringTemplateTraditionalChinese::Tem("5290")->traditional_chinese, "員\n工");
  EXPECT_EQ(StringTemplateTraditionalChinese::Tem("8001")->traditional_chinese, "村莊");
  EXPECT_EQ(StringTemplateTraditionalChinese::Tem("9500")->traditional_chinese,
            "住持，寺裏現在情況是困難了些。");
  // The label of 7205 is passed in as it stands, with its colon, so the sentence template must not
  // add one of its own.
  EXPECT_EQ(FormatText(StringTemplateTraditionalChinese::Tem(5081)->traditional_chinese,
                       {std::string(StringTemplateTraditionalChinese::Tem(7205)->traditional_chinese),
                        "3"}),
            "屬性魅力:提升了3點");
}

TEST(JapaneseLookupTest, TheRowsTheLookupExamplesName) {
  EXPECT_EQ(StringTemplateJapanese::Tem("5291")->Japanese, "取\nる");
  // Unlike the Traditional Chinese row of this key, the Japanese one has no line feed. The rule
  // for blanks and breaks demands the same text.
  EXPECT_EQ(StringTemplateJapanese::Tem("5290")->Japanese, "従業員");
  EXPECT_EQ(StringTemplateJapanese::Tem("140")->Japanese, "左の座布団");
  EXPECT_EQ(StringTemplateJapanese::Tem("9912")->Japanese, "牢屋から出たばかりの人は、");
  EXPECT_EQ(FormatText(StringTemplateJapanese::Tem(5021)->Japanese, {"不二", "不累", "不色"}),
            "僧侶不二、不累と不色は出かけることをみずから希望しています。");
  EXPECT_EQ(FormatText(StringTemplateJapanese::Tem(6819)->Japanese, {"10"}),
            "勧進に行くときに身につける食べ物。これを携行すれば魅力+10");
}

TEST(ThaiLookupTest, TheRowsTheLookupExamplesName) {
  EXPECT_EQ(StringTemplateThai::Tem("8201")->thai, "จุดธูปอีกครั้ง");
  // The blank at the end belongs to the stored text. The comparison fails if a row is trimmed on
  // loading.
  EXPECT_EQ(StringTemplateThai::Tem(8531)->thai, "ภายในของอารามสี่มหาราชสวรรค์ค่อนข้างมืด ");
  EXPECT_EQ(StringTemplateThai::Lis(510).front()->thai, "พระอมิตาภพุทธเจ้า");
  // Item 56 adds 10 charm; the value follows the plus sign directly.
  EXPECT_TRUE(FormatText(StringTemplateThai::Tem(6819)->thai, {"10"}).ends_with(" +10"));
  // A party scoring 24 against the village's 20: a space before the slash and none after it.
  EXPECT_TRUE(FormatText(StringTemplateThai::Tem(6828)->thai, {"24", "20"}).ends_with(": 24 /20"));
  EXPECT_EQ(FormatText(StringTemplateThai::Tem(8117)->thai, {"300"}), "ต้อนรับแขก300ครั้ง");
  EXPECT_EQ(FormatText(StringTemplateThai::Tem(8166)->thai, {std::string(StringTemplateThai::Tem(7051)->thai)}),
            "ได้รับมอบหมายจากปัญญาชน");
  EXPECT_EQ(FormatText(StringTemplateThai::Tem(5081)->thai, {std::string(StringTemplateThai::Tem(7205)->thai), "3"}),
            "คุณสมบัติเสน่ห์:เพิ่มขึ้น3แต้ม");
  // Equal texts under different keys are legitimate here, so a text cannot serve to identify a
  // row; only the key can.
  EXPECT_EQ(StringTemplateThai::Tem(7001)->thai, StringTemplateThai::Tem(7008)->thai) << "two monks read alike";
}
