#pragma once

// The text tables that have texts of their own, seen through one interface, so each rule
// shared by the languages is written once and checked against every table.

#include <string>
#include <string_view>
#include <vector>

#include "tests/text/quoted_chinese.h"
#include "tests/text/quoted_japanese.h"
#include "tests/text/quoted_thai.h"
#include "tests/text/quoted_traditional_chinese.h"
#include "tests/text/quoted_vietnamese.h"
#include "text/string_template_chinese.h"
#include "text/string_template_japanese.h"
#include "text/string_template_thai.h"
#include "text/string_template_traditional_chinese.h"
#include "text/string_template_vietnamese.h"

struct SimplifiedChinese {
  using Table = StringTemplateChinese;
  using Quoted = QuotedChinese;
  static std::string_view Text(const Table& row) { return row.chinese; }
  static std::string_view Text(const Quoted& row) { return row.chinese; }
  static constexpr bool kChinese = true;
  static constexpr int kLineBreakKey = 5291;
  static constexpr std::string_view kSupportLabel = "客服邮箱：";
  static constexpr std::u32string_view SlotNumerals(int) { return U"壹贰叁肆伍陆柒捌玖拾"; }
  static constexpr std::string_view kTitle = TEMPLE_GAME_TITLE_CHINESE;
  static constexpr std::string_view kTitleOpen = "“", kTitleClose = "”", kRatingEnd = "！";
};

struct TraditionalChinese {
  using Table = StringTemplateTraditionalChinese;
  using Quoted = QuotedTraditionalChinese;
  static std::string_view Text(const Table& row) { return row.traditional_chinese; }
  static std::string_view Text(const Quoted& row) { return row.traditional_chinese; }
  static constexpr bool kChinese = false;
  static constexpr int kLineBreakKey = 5290;
  static constexpr std::string_view kSupportLabel = "客服郵箱：";
  static constexpr std::u32string_view SlotNumerals(int) { return U"壹貳三肆伍陸柒捌玖拾"; }
  static constexpr std::string_view kTitle = TEMPLE_GAME_TITLE_TRADITIONAL_CHINESE;
  static constexpr std::string_view kTitleOpen = "“", kTitleClose = "”", kRatingEnd = "！";
};

struct Japanese {
  using Table = StringTemplateJapanese;
  using Quoted = QuotedJapanese;
  static std::string_view Text(const Table& row) { return row.Japanese; }
  static std::string_view Text(const Quoted& row) { return row.Japanese; }
  static constexpr bool kChinese = false;
  static constexpr int kLineBreakKey = 5291;
  static constexpr std::string_view kSupportLabel = "問い合わせメール先:";
  // The monks' beds count in one series of numerals, the other numbered slots in another.
  static constexpr std::u32string_view SlotNumerals(int key) {
    return key >= 401 && key <= 410 ? U"壱弐参肆伍陸漆捌玖拾" : U"壹貳參肆伍陸漆捌玖拾";
  }
  static constexpr std::string_view kTitle = TEMPLE_GAME_TITLE_JAPANESE;
  static constexpr std::string_view kTitleOpen = "「", kTitleClose = "」", kRatingEnd = "。";
};

// The decimal numbers written in a text, in ASCII or full-width digits, in order.
std::vector<int> NumbersIn(std::string_view text);

struct Vietnamese {
  using Table = StringTemplateVietnamese;
  using Quoted = QuotedVietnamese;
  static std::string_view Text(const Table& row) { return row.Vietnamese; }
  static std::string_view Text(const Quoted& row) { return row.Vietnamese; }
  static constexpr std::string_view kSupportLabel = "Email CSKH: ";
  static constexpr std::string_view kTitle = TEMPLE_GAME_TITLE_CHINESE;  // named in Chinese characters
};

struct Thai {
  using Table = StringTemplateThai;
  using Quoted = QuotedThai;
  static std::string_view Text(const Table& row) { return row.thai; }
  static std::string_view Text(const Quoted& row) { return row.thai; }
  static constexpr std::string_view kSupportLabel = "อีเมลฝ่ายบริการลูกค้า: ";
  static constexpr std::string_view kTitle = TEMPLE_GAME_TITLE_THAI;
};

// Code points of a UTF-8 text (the tables hold valid UTF-8; tablegen refuses anything else).
std::u32string CodePoints(std::string_view text);

// UTF-8 of code points.
std::string Utf8(std::u32string_view text);

// The 2,860 text keys of every language table, ascending.
const std::vector<int>& CatalogueKeys();

// `text` with "{0}", "{1}" and "{2}" replaced by the given arguments, as callers format texts.
std::string FormatText(std::string_view text, const std::vector<std::string>& arguments);
