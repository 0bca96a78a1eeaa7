// The review listings of the Japanese, Thai and Vietnamese texts (text/tools/review_listing.py) hold
// the compiled texts row for row, and every row whose text is ours to write carries the reviewer's mark: a
// later change to a text of the language or a Chinese text makes the listing stale until it is rerun, which
// clears that row's mark until the row is read again.

#include <string>

#include <gtest/gtest.h>

#include "tests/text/review_japanese.h"
#include "tests/text/review_thai.h"
#include "tests/text/review_vietnamese.h"
#include "tests/text/text_samples.h"

namespace {

// The data files hold the build settings as @NAME@; the compiled tables hold their values.
std::string WithSettings(std::string text) {
  const std::pair<const char*, const char*> settings[] = {
      {"@TEMPLE_SUPPORT_EMAIL@", TEMPLE_SUPPORT_EMAIL},
      {"@TEMPLE_GAME_TITLE_CHINESE@", TEMPLE_GAME_TITLE_CHINESE},
      {"@TEMPLE_GAME_TITLE_TRADITIONAL_CHINESE@", TEMPLE_GAME_TITLE_TRADITIONAL_CHINESE},
      {"@TEMPLE_GAME_TITLE_JAPANESE@", TEMPLE_GAME_TITLE_JAPANESE},
      {"@TEMPLE_GAME_TITLE_THAI@", TEMPLE_GAME_TITLE_THAI}};
  for (const auto& [name, value] : settings) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) {
      text.replace(at, std::string_view(name).size(), value);
    }
  }
  return text;
}

template <class Quoted>
std::string ExpectedKind(int key) {
  const Quoted* fixed = Quoted::Tem(key);
  if (fixed == nullptr) return "authored";
  return fixed->match == "exact" ? std::string(fixed->kind) : "partly fixed";
}

// `Own` gives a key's compiled text of the listing's language.
template <class Review, class Quoted, class Own>
void ExpectTheListingHoldsTheTables(const std::string& language, Own own) {
  ASSERT_EQ(Review::Dic().size(), CatalogueKeys().size());
  int unmarked = 0;
  for (int key : CatalogueKeys()) {
    const Review* row = Review::Tem(key);
    ASSERT_NE(row, nullptr) << key << " is missing from the listing";
    const std::string stale = " differs from the table: rerun text/tools/review_listing.py " + language;
    EXPECT_EQ(WithSettings(std::string(row->simplified)), StringTemplateChinese::Tem(key)->chinese) << key << stale;
    EXPECT_EQ(WithSettings(std::string(row->traditional)),
              StringTemplateTraditionalChinese::Tem(key)->traditional_chinese)
        << key << stale;
    EXPECT_EQ(WithSettings(std::string(row->text)), own(key)) << key << stale;
    EXPECT_EQ(row->kind, ExpectedKind<Quoted>(key)) << key;
    EXPECT_FALSE(row->names.empty()) << key;
    if ((row->kind == "authored" || row->kind == "partly fixed") && row->mark.empty()) {
      ++unmarked;
      ADD_FAILURE() << key << " is not reviewed yet: " << row->text;
    }
  }
  EXPECT_EQ(unmarked, 0);
}

TEST(JapaneseReviewListing, HoldsTheCompiledTextsAndEveryAuthoredRowIsMarked) {
  ExpectTheListingHoldsTheTables<ReviewJapanese, QuotedJapanese>(
      "japanese", [](int key) { return StringTemplateJapanese::Tem(key)->Japanese; });
}

TEST(ThaiReviewListing, HoldsTheCompiledTextsAndEveryAuthoredRowIsMarked) {
  ExpectTheListingHoldsTheTables<ReviewThai, QuotedThai>("thai", [](int key) { return StringTemplateThai::Tem(key)->thai; });
}

TEST(VietnameseReviewListing, HoldsTheCompiledTextsAndEveryAuthoredRowIsMarked) {
  ExpectTheListingHoldsTheTables<ReviewVietnamese, QuotedVietnamese>(
      "vietnamese", [](int key) { return StringTemplateVietnamese::Tem(key)->Vietnamese; });
}

}  // namespace
