// The checker of the text tables: the rules every language keeps run over the three tables
// with texts of their own, the block rules of the Chinese texts over the two Chinese tables
// (the Japanese block rules have a checker of their own), all over the compiled rows.

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/text/equal_texts.h"
#include "tests/text/shared_text_rules.h"
#include "tests/text/text_samples.h"

namespace {

using namespace std::string_literals;

// Looks a key up in the language's own table. A key without a row gives an empty string here, so a
// test sees it as a text that lacks what it should hold instead of reading through a null row.
template <class Language>
std::string TextOf(int key) {
  const auto* row = Language::Table::Tem(key);
  return row == nullptr ? std::string() : std::string(Language::Text(*row));
}

// The two ranges are CJK Extension A and the main CJK block. Signs outside them, such as the
// iteration mark 々 at U+3005, do not count as Han, so a Han-only name cannot hold one.
bool IsHan(char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF); }

// A character of a word: Han, or Japanese kana.
bool IsWordCharacter(char32_t c) { return IsHan(c) || (c >= 0x3041 && c <= 0x30FA); }

constexpr std::u32string_view kFullWidthMarks = U"。，！？：、【】“”…";
constexpr std::u32string_view kAsciiSigns = U"+:%/~.,!?";

// Takes out the one-digit placeholders {0} to {9}, so that their braces and digits are not read as
// part of the wording. "{0}/30" becomes "/30", which leaves 30 as its one number.
std::string WithoutPlaceholders(std::string text) {
  return std::regex_replace(text, std::regex(R"(\{[0-9]\})"), "");
}

// Numbers written into texts, each restating a rule or table value (a begging threshold, a
// timer, a task target, an item's effect); every other text holds no digit.
const std::map<int, std::vector<std::string>>& StatedNumbers() {
  // Built on the first call and then shared by reference. The lambda lets the loop below add its
  // rows to the literal list before the map becomes const.
  static const std::map<int, std::vector<std::string>> numbers = [] {
    std::map<int, std::vector<std::string>> out = {
        {5020, {"3"}},  {5035, {"30"}}, {5040, {"5"}},  {5041, {"60"}}, {5115, {"1"}},
        {5116, {"1"}},  {5117, {"1"}},  {5129, {"1"}},  {5187, {"1"}},  {5212, {"10"}},
        {5215, {"10"}}, {6805, {"1"}},  {6806, {"1"}},  {6807, {"1"}},  {6808, {"2"}},
        {6809, {"2"}},  {6810, {"2"}},  {6831, {"3"}},  {6832, {"11"}}, {6833, {"12"}},
        {6834, {"13"}}, {6836, {"14"}}, {6837, {"15"}}, {6841, {"16"}}, {8503, {"3"}},
        {8507, {"5"}},  {8509, {"6"}},  {8518, {"2"}},  {8525, {"10"}}, {8543, {"20"}},
        {8548, {"2"}},  {8549, {"3"}},  {8555, {"30"}}, {8570, {"30"}}, {8580, {"30"}},
        {8590, {"30"}}, {8605, {"30"}}};
    const char* thresholds[] = {"20", "25", "30", "35", "40", "45", "50", "60", "75"};
    // Spot 1 gives key 8101 the number 20 and spot 9 gives key 8109 the number 75. The array needs
    // one threshold for each of the nine spots, in spot order.
    for (int spot = 1; spot <= 9; ++spot) out[8100 + spot] = {thresholds[spot - 1]};
    return out;
  }();
  return numbers;
}

// Both ends of the key range and of the length range are inclusive. Lengths are taken from the raw
// text, so a placeholder such as {0} counts as three characters. A key outside all the blocks has
// no length limit of its own.
struct BlockForm {
  int first, last;
  int minLength, maxLength;
  bool hanOnly;
};

// Lengths in characters (every character is in the Basic Multilingual Plane, so also in
// UTF-16 units) and, for names, the Han-only form.
constexpr BlockForm kBlockForms[] = {
    {100, 1185, 1, 6, true},    {4001, 4233, 2, 3, true},   {5001, 5291, 2, 59, false},
    {6001, 6418, 6, 22, false}, {6551, 6610, 4, 18, false}, {6701, 6733, 1, 21, false},
    {6801, 6876, 9, 21, false}, {7001, 7072, 2, 4, true},   {7101, 7172, 7, 22, false},
    {7301, 7322, 2, 5, false},  {7401, 7422, 3, 6, false},  {7501, 7522, 5, 7, false},
    {7601, 7630, 3, 11, false}, {7701, 7788, 5, 13, false}, {8201, 8499, 4, 4, true},
    {8501, 8799, 8, 27, false}, {9500, 9918, 3, 19, false},
};

// The text of key must contain the text of cited, wrapped in 【】 when bracketed is set. A key may
// stand in several entries and must then satisfy all of them: 7102 has to name both 7001 and 7002.
struct Citation {
  int key;
  int cited;
  bool bracketed;
};

// Texts that name another row's text, which must appear in them word for word.
constexpr Citation kCitations[] = {
    {5193, 410, true},   {8911, 140, true},   {8910, 5262, true},  {8920, 5273, true},
    {6010, 100, false},  {6150, 421, false},  {6240, 673, false},  {6845, 8001, true},
    {6846, 8003, true},  {6847, 8002, true},  {6848, 8004, true},  {6849, 8005, true},
    {6850, 8006, true},  {6851, 8004, true},  {6852, 8006, true},  {6853, 8007, true},
    {6854, 8008, true},  {6856, 8001, true},  {6857, 8002, true},  {6858, 8001, true},
    {6859, 8003, true},  {6860, 8004, true},  {6861, 8003, true},  {6862, 8007, true},
    {6863, 8005, true},  {6865, 8006, true},  {6866, 8007, true},  {6868, 8008, true},
    {6869, 8009, true},  {6870, 8005, true},  {6874, 8009, true},  {6875, 8008, true},
    {6876, 8009, true},  {7102, 7001, false}, {7102, 7002, false}, {7103, 7003, false},
    {7108, 7001, false}, {7172, 7071, false}, {7706, 4006, false}, {7777, 4214, false},
    {8515, 4101, false}, {8518, 4101, false}, {8526, 4002, false}, {8539, 4210, false},
    {8501, 100, false},  {8665, 500, false},  {8703, 790, false},  {8771, 890, false},
    {8601, 510, false},  {8704, 800, false},  {8725, 780, false},  {9575, 8002, false},
    {9735, 8003, true},  {9760, 8006, true},  {9761, 4221, true},  {9765, 8006, true},
    {9778, 4108, true},  {9834, 4231, true},  {9835, 8008, true},  {9857, 8008, false},
    {9677, 7003, false}, {9703, 7003, false}, {9683, 4232, false}, {9652, 4212, false},
};

// Texts that name a room by the word of its unlock text (the word between the unlock verb and
// the colon of rows 9001-9016).
constexpr std::pair<int, int> kRoomNames[] = {
    {8502, 9004}, {8514, 9009}, {8528, 9005}, {8568, 9006}, {8599, 9008}, {8637, 9010},
    {8701, 9011}, {8710, 9012}, {8751, 9013}, {8542, 9005}, {8569, 9006}, {8906, 9001},
    {8907, 9001}, {8921, 9001}, {9114, 9008}, {9116, 9008}, {9128, 9015}, {9130, 9016},
};

// Equipment requests for guest room 2 from quick task 3084 on and for guest room 3 from 3072 on.
constexpr std::pair<int, int> kGuestRoomRequests[] = {
    {8584, 9002}, {8585, 9002}, {8586, 9002}, {8587, 9002}, {8588, 9002}, {8589, 9002},
    {8591, 9002}, {8592, 9002}, {8593, 9002}, {8594, 9002}, {8595, 9002}, {8596, 9002},
    {8597, 9002}, {8572, 9003}, {8573, 9003}, {8574, 9003}, {8575, 9003}, {8576, 9003},
    {8577, 9003}, {8578, 9003}, {8579, 9003}, {8621, 9003}, {8622, 9003}, {8623, 9003},
    {8624, 9003}, {8625, 9003}, {8626, 9003}, {8627, 9003}, {8628, 9003}, {8629, 9003},
    {8630, 9003}, {8631, 9003}, {8633, 9003}, {8634, 9003},
};

// Requests whose sentence ends without a mark; every other request ends with one.
bool RequestEndsBare(int key) {
  // The list binds in both directions: a listed request that gains an end mark fails just as an
  // unlisted one that loses it. After a change to the end of a request between 8501 and 8799,
  // these ranges have to agree with it.
  return (key >= 8585 && key <= 8588) || (key >= 8622 && key <= 8625) ||
         (key >= 8657 && key <= 8663) || (key >= 8687 && key <= 8690) ||
         (key >= 8692 && key <= 8696) || key == 8756 || key == 8777;
}

// Cuts the room's word out of an unlock text by position, in characters and not in UTF-8 bytes. It
// counts on a verb of two characters and a colon after the word: with the colon at index 5, the
// word is characters 2 to 4. A text of fewer than two characters makes substr throw.
template <class Language>
std::string RoomWord(int unlockKey) {
  const std::u32string text = CodePoints(TextOf<Language>(unlockKey));
  const auto colon = text.find_first_of(U"：:");
  return Utf8(std::u32string_view(text).substr(2, colon - 2));  // after the unlock verb
}

// Empty fixture: the tests need no shared state, just the type parameter, which supplies the
// table, the text accessor and the constants of one language. A test of this suite runs once for
// each type in the list.
template <class Language>
class TextTableRulesTest : public ::testing::Test {};

using Languages = ::testing::Types<SimplifiedChinese, TraditionalChinese, Japanese>;
TYPED_TEST_SUITE(TextTableRulesTest, Languages);

// A suite of its own, because a typed suite is bound to one list of types. Rules that rest on
// Chinese wording or punctuation go here, so that they do not run over the Japanese table.
template <class Language>
class ChineseTextTableRulesTest : public ::testing::Test {};

using ChineseLanguages = ::testing::Types<SimplifiedChinese, TraditionalChinese>;
TYPED_TEST_SUITE(ChineseTextTableRulesTest, ChineseLanguages);

TYPED_TEST(TextTableRulesTest, HoldsExactlyTheCatalogueKeysInAscendingOrder) {
  std::vector<int> keys;
  // Keys are gathered in row order and not sorted, so a missing, extra, repeated or misplaced row
  // makes the comparison fail.
  for (const auto* row : TypeParam::Table::Dic()) keys.push_back(std::stoi(std::string(row->key)));
  EXPECT_EQ(keys, CatalogueKeys());
  for (const auto* row : TypeParam::Table::Dic()) {
    // stoi accepts a plus sign, leading zeros and trailing characters, so the parsed keys could
    // match while the stored ones are malformed. Turning the number back into text exposes that:
    // "0100" parses as 100 and comes back as "100".
    EXPECT_EQ(std::to_string(std::stoi(std::string(row->key))), row->key) << "no sign or zero";
  }
}

TYPED_TEST(TextTableRulesTest, TextsAreNonEmptyAndUntrimmed) {
  for (const auto* row : TypeParam::Table::Dic()) {
    const std::string text(TypeParam::Text(*row));
    // Has to come first and has to be an assertion that stops the test, since front() and back()
    // on an empty string are undefined.
    ASSERT_FALSE(text.empty()) << row->key;
    EXPECT_NE(text.front(), ' ') << row->key;
    EXPECT_NE(text.back(), ' ') << row->key;
    EXPECT_EQ(text.find_first_of("\t\r<>"), std::string::npos) << row->key;
  }
}

// Placeholders are struck from a copy one by one. With a count of 2, "{0}a{1}" shrinks to "a{1}"
// and then to "a". A brace still left at the end belongs to a placeholder beyond the count or to a
// malformed one.
TYPED_TEST(TextTableRulesTest, PlaceholdersAreExactlyThoseOfTheirKeyAndAllGetFilled) {
  const std::regex brace(R"([{}])");
  for (const auto* row : TypeParam::Table::Dic()) {
    const int key = std::stoi(std::string(row->key));
    const std::string text(TypeParam::Text(*row));
    const int count = PlaceholderCount(key);
    std::string rest = text;
    for (int i = 0; i < count; ++i) {
      const std::string placeholder = "{" + std::to_string(i) + "}";
      const auto at = rest.find(placeholder);
      // Stops the test when the placeholder is missing, because erase at npos would throw.
      ASSERT_NE(at, std::string::npos) << key << " lacks " << placeholder;
      rest.erase(at, placeholder.size());
      EXPECT_EQ(rest.find(placeholder), std::string::npos) << key << " repeats " << placeholder;
    }
    EXPECT_FALSE(std::regex_search(rest, brace)) << key << ": " << text;
    // Three sample values are enough for {0} to {2}. A key with a higher placeholder count would
    // need more of them here, or its later placeholders would have nothing to fill them.
    EXPECT_FALSE(std::regex_search(FormatText(text, {"甲", "乙", "丙"}), brace)) << key;
  }
}

TYPED_TEST(TextTableRulesTest, OnlyOneTextHoldsALineBreakBetweenItsTwoCharacters) {
  for (const auto* row : TypeParam::Table::Dic()) {
    const std::u32string text = CodePoints(TypeParam::Text(*row));
    if (row->key == std::to_string(TypeParam::kLineBreakKey)) {
      // The line break counts as a character, hence three. The assertion also guards the indexing
      // of text[0] to text[2] below.
      ASSERT_EQ(text.size(), 3u);
      EXPECT_EQ(text[1], U'\n');
      EXPECT_TRUE(IsWordCharacter(text[0]) && IsWordCharacter(text[2]));
    } else {
      EXPECT_EQ(text.find(U'\n'), std::u32string::npos) << row->key;
    }
  }
}

TYPED_TEST(ChineseTextTableRulesTest, CharactersStayInTheRepertoire) {
  for (const auto* row : TypeParam::Table::Dic()) {
    const int key = std::stoi(std::string(row->key));
    if (key == 5269) continue;  // the label followed by the support address, checked below
    for (char32_t c : CodePoints(WithoutPlaceholders(std::string(TypeParam::Text(*row))))) {
      // A line break passes here for all keys, since its place is tested separately. The ASCII
      // space is accepted in 8107 alone. Braces are in neither list of signs, which is why the
      // placeholders are removed before the loop.
      const bool allowed = IsHan(c) || kFullWidthMarks.find(c) != std::u32string_view::npos ||
                           kAsciiSigns.find(c) != std::u32string_view::npos ||
                           (c >= U'0' && c <= U'9') || c == U'\n' || (c == U' ' && key == 8107);
      EXPECT_TRUE(allowed) << key << " holds U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TYPED_TEST(ChineseTextTableRulesTest, LengthsAndFormsFollowTheirBlock) {
  for (const BlockForm& block : kBlockForms) {
    for (int key : CatalogueKeys()) {
      // 5269 is left out because its length depends on the configured support address.
      if (key < block.first || key > block.last || key == 5269) continue;
      const std::u32string text = CodePoints(TextOf<TypeParam>(key));
      EXPECT_GE(static_cast<int>(text.size()), block.minLength) << key;
      EXPECT_LE(static_cast<int>(text.size()), block.maxLength) << key;
      if (block.hanOnly) {
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), IsHan)) << key;
      }
    }
  }
  std::size_t longest = 0;
  int longestKey = 0;
  for (int key : CatalogueKeys()) {
    const std::size_t length = CodePoints(TextOf<TypeParam>(key)).size();
    // The strict comparison keeps the earliest key on a tie, so 5259 must be longer than all texts
    // before it and no later text may exceed it. 5269 is not skipped in this loop: a support
    // address long enough to make it outgrow 5259 fails the test.
    if (length > longest) longest = length, longestKey = key;
  }
  EXPECT_EQ(longestKey, 5259);
}

TYPED_TEST(ChineseTextTableRulesTest, SentencesEndTheWayTheirBlockEnds) {
  for (int key : CatalogueKeys()) {
    const std::u32string text = CodePoints(TextOf<TypeParam>(key));
    // back() needs a non-empty text, so each catalogue key must have its row and wording before
    // this test can judge the ending.
    const char32_t last = text.back();
    if ((key >= 6001 && key <= 6418) || (key >= 9001 && key <= 9016)) {
      EXPECT_EQ(last, U'。') << key;
    } else if (key == 6610) {
      // 6610 is the one key of the block 6551 to 6610 that closes with a full stop, so the branch
      // after this one ends at 6609.
      EXPECT_EQ(last, U'。') << key;
    } else if ((key >= 6501 && key <= 6509) || (key >= 6551 && key <= 6609)) {
      EXPECT_NE(last, U'。') << key;
    } else if (key >= 8501 && key <= 8799) {
      // Compares two truths: whether the end mark is missing, and whether the key is listed as
      // bare. 8585 must end without a mark, while its neighbour 8584 must have one.
      EXPECT_EQ(U"。！？"s.find(last) == std::u32string::npos, RequestEndsBare(key)) << key;
    } else if (key >= 9500 && key <= 9918) {
      EXPECT_NE(U"。！？…?"s.find(last), std::u32string::npos) << key;
    }
  }
}

TYPED_TEST(ChineseTextTableRulesTest, DigitsOnlyRestateTheirRuleOrTableValue) {
  const std::regex digits("[0-9]+");
  for (int key : CatalogueKeys()) {
    if (key == 5269) continue;
    const std::string text = WithoutPlaceholders(TextOf<TypeParam>(key));
    std::vector<std::string> found;
    // The iterator keeps pointers to both the string and the regex, so both are named locals that
    // outlive the loop. A run of digits is one match: "30" is found as one number, not as 3 and 0.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digits);
         it != std::sregex_iterator(); ++it) {
      found.push_back(it->str());
    }
    const auto expected = StatedNumbers().find(key);
    // Order and count matter as well as the values. A key without an entry is compared with an
    // empty list, so a number newly written into a text needs its entry in StatedNumbers.
    EXPECT_EQ(found, expected == StatedNumbers().end() ? std::vector<std::string>{}
                                                         : expected->second)
        << key << ": " << text;
  }
}

TYPED_TEST(ChineseTextTableRulesTest, TextsNamingOtherRowsUseTheirWordsExactly) {
  for (const Citation& citation : kCitations) {
    // The cited text is read from the same language's table, so rewording a cited row also means
    // rewording the rows that name it.
    std::string cited = TextOf<TypeParam>(citation.cited);
    if (citation.bracketed) cited = "【" + cited + "】";
    EXPECT_NE(TextOf<TypeParam>(citation.key).find(cited), std::string::npos)
        << citation.key << " must name " << cited;
  }
  for (const auto& [key, unlock] : kRoomNames) {
    EXPECT_NE(TextOf<TypeParam>(key).find(RoomWord<TypeParam>(unlock)), std::string::npos) << key;
  }
  for (const auto& [key, unlock] : kGuestRoomRequests) {
    EXPECT_NE(TextOf<TypeParam>(key).find(RoomWord<TypeParam>(unlock)), std::string::npos) << key;
  }
  // A gift raises the attribute its label names (without the label's colon) by its value.
  const int attributeOfGift[] = {7204, 7205, 7206, 7204, 7205, 7206};
  // Gifts 6805 to 6807 pair with labels 7204 to 7206, and 6808 to 6810 go through the same three
  // labels again.
  for (int gift = 0; gift < 6; ++gift) {
    std::string word = TextOf<TypeParam>(attributeOfGift[gift]);
    // Removes one byte, which fits an ASCII colon. A full-width colon takes three bytes in UTF-8,
    // so it would leave two stray bytes on the word and spoil the search.
    word.pop_back();
    EXPECT_NE(TextOf<TypeParam>(6805 + gift).find(word), std::string::npos) << 6805 + gift;
  }
  std::string charm = TextOf<TypeParam>(7205);
  charm.pop_back();
  for (int key : {6819, 6828}) {
    EXPECT_NE(TextOf<TypeParam>(key).find(charm), std::string::npos) << key;
  }
}

// A numbered slot name carries its place among the like slots of its room as a numeral word.
TYPED_TEST(TextTableRulesTest, NumberedSlotNamesCarryTheirPlace) {
  std::vector<std::pair<int, int>> slots;  // key, place
  // The four loops turn a place into a key. Place 3 gives 403 here, then 700, 1010 and 1090 in the
  // loops below. The first run steps by one, the others by ten.
  for (int place = 1; place <= 10; ++place) slots.emplace_back(400 + place, place);
  for (int place = 1; place <= 4; ++place) slots.emplace_back(670 + 10 * place, place);
  for (int place = 1; place <= 8; ++place) slots.emplace_back(980 + 10 * place, place);
  for (int place = 1; place <= 4; ++place) slots.emplace_back(1060 + 10 * place, place);
  for (const auto& [key, place] : slots) {
    const std::u32string text = CodePoints(TextOf<TypeParam>(key));
    std::u32string numerals;
    for (char32_t c : text) {
      // Collects all numeral words in the name, not just the first, so a name with a second
      // numeral fails even when the right one is present. The numerals come from the key because
      // the language may use different ones for different slots.
      if (TypeParam::SlotNumerals(key).find(c) != std::u32string_view::npos) numerals += c;
    }
    // Place counts from 1 and the numeral list from 0. The list for keys 401 to 410 therefore
    // needs at least ten entries.
    EXPECT_EQ(numerals, std::u32string(1, TypeParam::SlotNumerals(key)[place - 1])) << key;
  }
}

TYPED_TEST(ChineseTextTableRulesTest, EqualTextsAreExactlyTheListedGroups) {
  std::map<int, int> groupOf;  // key -> first key of its group
  for (const EqualTexts* group : EqualTexts::Dic()) {
    if (group->chinese_only && !TypeParam::kChinese) continue;
    std::string members(group->members);
    // Splits the comma-separated members. For "401,402" the first comma is at 3, which gives 401,
    // and the next search starts at 4. When no comma is left, min turns npos into the string's
    // size, so the last member is read and the loop ends.
    for (std::size_t at = 0; at < members.size();) {
      const std::size_t comma = std::min(members.find(',', at), members.size());
      groupOf[std::stoi(members.substr(at, comma - at))] = std::stoi(std::string(group->key));
      at = comma + 1;
    }
  }
  std::map<std::string, int> firstKeyOfText;
  for (int key : CatalogueKeys()) {
    const std::string text = TextOf<TypeParam>(key);
    // emplace leaves the map alone when the text is already there, and then points at the key that
    // had it first. This works in catalogue order, so a group's key must be the one of its members
    // that comes first there.
    const auto [it, inserted] = firstKeyOfText.emplace(text, key);
    const auto group = groupOf.find(key);
    if (inserted) {
      // A text seen for the first time must belong to no group or to the group's first key. Any
      // other member arriving here has a wording that differs from its group.
      EXPECT_TRUE(group == groupOf.end() || group->second == key)
          << key << " must repeat the text of " << group->second;
    } else {
      // The opposite case: a repeated text is accepted only if its key is listed in the group that
      // starts with the first key holding that text. An unlisted repeat fails.
      EXPECT_TRUE(group != groupOf.end() && group->second == it->second)
          << key << " repeats the text of " << it->second << ": " << text;
    }
  }
}

TYPED_TEST(TextTableRulesTest, QuotedTextsStandWordForWord) {
  for (const auto* quoted : TypeParam::Quoted::Dic()) {
    const std::string text = TextOf<TypeParam>(std::stoi(std::string(quoted->key)));
    const std::string_view expected = TypeParam::Text(*quoted);
    if (quoted->match == "exact") {
      EXPECT_EQ(text, expected) << quoted->key;
    } else if (quoted->match == "prefix") {
      EXPECT_TRUE(text.starts_with(expected)) << quoted->key << ": " << text;
    } else {
      // Anything but "exact", "prefix" or "suffix" stops the test, so a misspelt kind of match is
      // not taken for a suffix.
      ASSERT_EQ(quoted->match, "suffix");
      EXPECT_TRUE(text.ends_with(expected)) << quoted->key << ": " << text;
    }
  }
}

TYPED_TEST(TextTableRulesTest, SettingsFillTheSupportAddressAndTheGameTitle) {
  // Full equality, so nothing may stand between the label and the address or after it.
  EXPECT_EQ(TextOf<TypeParam>(5269),
            std::string(TypeParam::kSupportLabel) + TEMPLE_SUPPORT_EMAIL);
  const std::string rating = TextOf<TypeParam>(8167);
  // The title must stand directly between the language's own opening and closing marks. Searching
  // for the three joined together rejects a title that is present but unmarked.
  EXPECT_NE(rating.find(std::string(TypeParam::kTitleOpen) + std::string(TypeParam::kTitle) +
                        std::string(TypeParam::kTitleClose)),
            std::string::npos);
  EXPECT_TRUE(rating.ends_with(TypeParam::kRatingEnd));
  EXPECT_EQ(rating.find(','), std::string::npos) << "the rating request is sent comma-joined";
  EXPECT_EQ(rating.find('@'), std::string::npos);
}

}  // namespace
