// The checker of the Japanese text table. Each rule is a function of the whole table (key to
// text), so a wrong row can be put in place of a shipped one and the rule must name it; every
// broken rule gives one line that starts with the key.

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/plot_template.h"
#include "tables/task_template.h"
#include "tests/text/equal_texts_japanese.h"
#include "tests/text/text_rules.h"
#include "tests/text/text_samples.h"

namespace {

using namespace std::string_literals;

using Texts = std::map<int, std::string>;
using FaultList = std::vector<std::string>;

// Copies the Japanese rows into a fresh map on each call, so a test can overwrite one text without
// touching the shared table. The row keys are stored as text. Turning them into integers makes the
// map run in numeric order, and EqualGroups relies on meeting the lowest key of a repeated text
// first.
Texts JapaneseTexts() {
  Texts texts;
  for (const auto* row : StringTemplateJapanese::Dic()) texts[std::stoi(std::string(row->key))] = row->Japanese;
  return texts;
}

// A missing key reads as an empty text. Using find instead of operator[] keeps the map const and
// adds no empty row for a key that a rule merely asks about.
std::string Of(const Texts& texts, int key) {
  const auto at = texts.find(key);
  return at == texts.end() ? std::string() : at->second;
}

// The key followed by one blank is the contract with EachRuleNamesAWrongRow, which searches for
// that prefix. The blank matters: without it a fault of 5001 would also count as one of 500.
// Faults of the table as a whole are filed under key 0.
void Fail(FaultList& faults, int key, const std::string& what) { faults.push_back(std::to_string(key) + " " + what); }

// Covers the two main ideograph ranges. The repetition mark 々 is code point 0x3005, outside both,
// and so has to be named.
bool IsKanji(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || c == U'々';
}
// The katakana range stops at 0x30FA on purpose: the next code point, 0x30FB, is the middle dot ・,
// which JapaneseRepertoire permits in one text only. The long-vowel mark ー follows at 0x30FC and
// is added by hand.
bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A1 && c <= 0x30FA) || c == U'ー'; }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsWideDigit(char32_t c) { return c >= U'０' && c <= U'９'; }
bool IsLatin(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

// Works on its own copy and removes every {0}, {1} and {2}. Callers need this because the figure
// inside a placeholder would otherwise count as an ASCII digit, and its braces as foreign signs.
std::string WithoutJapanesePlaceholders(std::string text) {
  for (const char* placeholder : {"{0}", "{1}", "{2}"}) {
    // The search restarts at the front after each erase. It ends because every round shortens the
    // text by the three bytes of a placeholder.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
      text.erase(at, 3);
    }
  }
  return text;
}

// Both ends of a run belong to it, so {5118, 5121} gives four keys and a single key is written as
// a run from itself to itself. Overlapping runs merge in the set, which is why Digits can check
// its lists by size.
std::set<int> KeysFrom(std::initializer_list<std::pair<int, int>> runs) {
  std::set<int> keys;
  for (const auto& [first, last] : runs) {
    for (int key = first; key <= last; ++key) keys.insert(key);
  }
  return keys;
}

// The support address after the label of 5269 is a build setting, checked by the shared rules.
std::u32string CheckedText(const Texts& texts, int key) {
  // The placeholders go first, and the cut for 5269 is made while the text is still UTF-8, because
  // the label's size is a count of bytes. Cutting after the conversion to code points would keep
  // too much. The cut assumes that the text begins with the label.
  std::string text = WithoutJapanesePlaceholders(Of(texts, key));
  if (key == 5269) text = text.substr(0, std::string_view(Japanese::kSupportLabel).size());
  return CodePoints(text);
}

// No blank, tab or carriage return anywhere; one line feed, in 5291 between its two characters.
FaultList BlanksAndBreaks(const Texts& texts) {
  FaultList faults;
  for (const auto& [key, text] : texts) {
    const std::u32string chars = CodePoints(text);
    for (char32_t c : chars) {
      // Reports once per blank, so a text with three blanks gives three lines. The last character
      // compared is the full-width ideographic space, which is easily mistaken for an ordinary
      // one.
      if (c == U' ' || c == U'\t' || c == U'\r' || c == U'　') Fail(faults, key, "holds a blank");
    }
    const bool broken = chars.find(U'\n') != std::u32string::npos;
    if (key == 5291) {
      // Comparing the whole text checks both characters and the place of the line feed, so the
      // general line-break test below is not applied to this key.
      if (chars != U"取\nる") Fail(faults, key, "must be 取, a line feed and る");
    } else if (broken) {
      Fail(faults, key, "holds a line break");
    }
  }
  // The Traditional Chinese row of 5290 does hold a line feed, so a Japanese text laid out in the
  // same way would be wrong here.
  if (Of(texts, 5290) != "従業員") Fail(faults, 5290, "must be 従業員");
  return faults;
}

// Placeholders: the same ones as the Traditional Chinese row of the key, each once.
FaultList Placeholders(const Texts& texts) {
  FaultList faults;
  for (const auto& [key, text] : texts) {
    // The result is dereferenced at once: each key of the map must also exist in the Traditional
    // Chinese table.
    const std::string traditional(StringTemplateTraditionalChinese::Tem(key)->traditional_chinese);
    for (const char* placeholder : {"{0}", "{1}", "{2}"}) {
      auto count = [placeholder](const std::string& s) {
        int n = 0;
        for (std::size_t at = s.find(placeholder); at != std::string::npos; at = s.find(placeholder, at + 1)) ++n;
        return n;
      };
      // Compares how often each placeholder occurs, not where, so a translation may reorder them.
      // A text with {0}{0} against a single {0} counts 2 to 1 and fails.
      if (count(text) != count(traditional)) Fail(faults, key, std::string("placeholder ") + placeholder);
    }
    // Once the three known placeholders are gone, a remaining brace belongs to a damaged one such
    // as "{0" or to an unknown number such as {3}.
    if (WithoutJapanesePlaceholders(text).find_first_of("{}") != std::string::npos) Fail(faults, key, "holds a brace");
  }
  return faults;
}

// Kanji and kana, the full-width marks, and the few ASCII signs in the texts that carry them.
FaultList JapaneseRepertoire(const Texts& texts) {
  // Built once by the lambda on the first call, since the set mixes single keys with the run 6819
  // to 6827.
  static const std::set<int> plus = [] {
    std::set<int> keys = {5034, 5036, 5061, 5115, 5116, 5117, 5126, 5129, 6831, 6832, 6833, 6834, 6836, 6837, 6841};
    for (int key = 6819; key <= 6827; ++key) keys.insert(key);
    return keys;
  }();
  static const std::set<int> latin = KeysFrom({{5128, 5128}, {5180, 5180}, {5163, 5171}});
  static const std::set<int> stop = KeysFrom({{5163, 5171}, {5248, 5248}});
  FaultList faults;
  int colons = 0;
  for (const auto& [key, text] : texts) {
    const std::u32string chars = CheckedText(texts, key);
    // Counts texts that hold a colon, not colons: two in one text still add 1. The total is
    // compared after the loop, so a colon lost from a label shows up although no single row is
    // named.
    if (chars.find(U':') != std::u32string::npos) ++colons;
    for (char32_t c : chars) {
      // The base set is permitted in every text. The tests that follow overrule it for one sign
      // each, tying that sign to the keys that may carry it. A sign named nowhere stays forbidden,
      // such as the full-width colon in "容量：".
      bool allowed = IsKanji(c) || IsKana(c) || IsAsciiDigit(c) || IsWideDigit(c) || c == U'\n' || c == U':' ||
                     std::u32string_view(U"。、！？～⋯「」【】").find(c) != std::u32string_view::npos;
      if (c == U'・') allowed = key == 9016;
      if (c == U'!') allowed = key == 8569;
      // This is the low ellipsis U+2026. The raised one, U+22EF, is in the base set above; the two
      // look alike but are different characters.
      if (c == U'…') allowed = key == 5087;
      if (c == U'“' || c == U'”') allowed = key == 5052;
      if (c == U'+') allowed = plus.contains(key);
      if (c == U'%') allowed = key == 5037;
      if (c == U'/') allowed = key == 5176 || key == 6828;
      if (c == U'.') allowed = stop.contains(key);
      if (IsLatin(c)) allowed = latin.contains(key);
      if (!allowed) Fail(faults, key, "holds " + Utf8(std::u32string(1, c)));
    }
  }
  if (colons != 48) Fail(faults, 0, "the ASCII colon stands in " + std::to_string(colons) + " texts, not 48");
  return faults;
}

// Digits: full-width in the 44 texts that write their numbers so, ASCII in the 26 others.
FaultList Digits(const Texts& texts) {
  static const std::set<int> wide = KeysFrom({{5020, 5020}, {5035, 5036}, {5040, 5041}, {5090, 5090},
                                              {5118, 5121}, {5160, 5160}, {5162, 5162}, {5187, 5187},
                                              {5212, 5212}, {5215, 5215}, {6805, 6810}, {8101, 8109},
                                              {8167, 8167}, {8503, 8503}, {8507, 8507}, {8509, 8509},
                                              {8525, 8525}, {8538, 8538}, {8543, 8543}, {8548, 8549},
                                              {8555, 8555}, {8570, 8570}, {8580, 8580}, {8590, 8590},
                                              {8605, 8605}});
  static const std::set<int> ascii = KeysFrom({{5115, 5117}, {5129, 5129}, {5133, 5137}, {5139, 5139},
                                               {5163, 5171}, {6831, 6834}, {6836, 6837}, {6841, 6841}});
  FaultList faults;
  for (const auto& [key, text] : texts) {
    // 5269 is left out altogether, because its label is followed by a build setting.
    if (key == 5269) continue;
    const std::u32string chars = CheckedText(texts, key);
    const bool hasWide = std::any_of(chars.begin(), chars.end(), IsWideDigit);
    const bool hasAscii = std::any_of(chars.begin(), chars.end(), IsAsciiDigit);
    // The comparison works in both directions: a listed text that lost its number fails, and so
    // does an unlisted one that gained one. For 5212 written with "10" instead of full-width
    // digits, this line reports the missing number and the next reports the ASCII digits.
    if (hasWide != wide.contains(key)) Fail(faults, key, hasWide ? "holds full-width digits" : "lacks its full-width number");
    if (hasAscii != ascii.contains(key)) Fail(faults, key, hasAscii ? "holds ASCII digits" : "lacks its ASCII number");
  }
  // Guards the two lists themselves. Adding or dropping a key has to be matched by a new count
  // here and in the comment above the function.
  if (wide.size() != 44 || ascii.size() != 26) Fail(faults, 0, "digit key lists");
  return faults;
}

// Lengths are counted in code points, not bytes, and both limits are permitted values: with a
// minimum of 1 and a maximum of 8, texts of 1 and of 8 characters pass.
struct Block {
  int first, last, minLength, maxLength;
};

// Lengths per block and how each block's texts end.
FaultList LengthsAndEnds(const Texts& texts) {
  // The blocks do not overlap, so a text is measured against one of them at most. Keys between
  // blocks have no length limit here beyond the overall longest text. The test's wrong row for
  // 9501 has 22 characters where its block permits 18.
  static constexpr Block kBlocks[] = {
      {100, 1185, 1, 8},  {4001, 4233, 1, 7},  {6001, 6418, 5, 30}, {7001, 7072, 2, 8},  {7101, 7172, 5, 35},
      {7301, 7322, 2, 8}, {7401, 7422, 4, 12}, {7501, 7522, 6, 16}, {7601, 7630, 2, 22}, {7701, 7788, 6, 28},
      {8201, 8499, 4, 9}, {8501, 8799, 12, 34}, {9500, 9918, 4, 18}};
  static const std::set<int> bareUnlocks = {9002, 9003, 9004, 9007, 9014};
  static const std::set<int> rumours = {9104, 9108, 9112, 9114, 9116, 9120, 9124, 9128, 9130};
  static const std::set<int> letters = {9102, 9106, 9110, 9118, 9122, 9126};
  FaultList faults;
  std::size_t longest = 0;
  int longestKey = 0;
  for (const auto& [key, text] : texts) {
    const std::u32string chars = CodePoints(text);
    // The strict comparison keeps the lowest key when two texts are equally long. The check after
    // the loop then fails both when another text outgrows 5259 and when 5259 itself changes
    // length.
    if (chars.size() > longest) longest = chars.size(), longestKey = key;
    for (const Block& block : kBlocks) {
      if (KeyIn(key, block.first, block.last) &&
          (static_cast<int>(chars.size()) < block.minLength || static_cast<int>(chars.size()) > block.maxLength)) {
        Fail(faults, key, "has " + std::to_string(chars.size()) + " characters");
      }
    }
    // Names must be pure kanji and kana, which also shuts out digits, marks and placeholders.
    // all_of is true for an empty text, but the minimum length of 1 has already reported that.
    if ((KeyIn(key, 100, 1185) || KeyIn(key, 4001, 4233)) &&
        !std::all_of(chars.begin(), chars.end(), [](char32_t c) { return IsKanji(c) || IsKana(c); })) {
      Fail(faults, key, "a name holds more than kanji and kana");
    }
    // back() must not be called on an empty string, so 0 stands in. It equals no mark, and an
    // empty text therefore fails the rules that demand an ending.
    const char32_t last = chars.empty() ? 0 : chars.back();
    auto mustEnd = [&](bool ok, const char* what) {
      if (!ok) Fail(faults, key, what);
    };
    if (KeyIn(key, 6001, 6418)) mustEnd(last == (key == 6228 ? U'⋯' : U'。'), "description end");
    if (KeyIn(key, 6501, 6509) || KeyIn(key, 6551, 6607) || key == 6609 || key == 6718) mustEnd(last != U'。', "no full stop");
    if (key == 6608 || key == 6610) mustEnd(last == U'。', "ends with a full stop");
    if (KeyIn(key, 6801, 6876)) {
      const bool bare = KeyIn(key, 6819, 6828) || KeyIn(key, 6831, 6834) || key == 6836 || key == 6837 || key == 6841;
      // The inequality acts as an exclusive or: a bare key must not end with 。 and the others of
      // this range must. The unlock texts below use the same form with bareUnlocks.
      mustEnd((last == U'。') != bare, "use or source end");
    }
    // Searches the same three marks as the request rule two lines down, but demands the opposite
    // result.
    if (KeyIn(key, 8117, 8123)) mustEnd(U"。！？"s.find(last) == std::u32string::npos, "daily format ends bare");
    if (KeyIn(key, 8150, 8164)) mustEnd(last == U'。', "ends with a full stop");
    if (KeyIn(key, 8501, 8799)) mustEnd(U"。！？"s.find(last) != std::u32string::npos, "request ends with a mark");
    if (KeyIn(key, 8900, 8921)) mustEnd(last == U'。' || last == U'！', "tutorial end");
    if (KeyIn(key, 9001, 9016)) mustEnd((last == U'。') != bareUnlocks.contains(key), "unlock text end");
    if (rumours.contains(key)) mustEnd(text.ends_with("そうだ。"), "rumour ends with そうだ。");
    if (letters.contains(key)) mustEnd(text.find("朕") != std::string::npos, "the emperor calls himself 朕");
    // 9893 is excused because it stops without a mark in mid-sentence. DialogueRunsOn makes sure
    // that another line follows it in its scene.
    if (KeyIn(key, 9500, 9918) && key != 9893) {
      mustEnd(U"。、！？⋯"s.find(last) != std::u32string::npos, "dialogue end");
      mustEnd(std::count(chars.begin(), chars.end(), U'、') <= 1, "dialogue holds one 、 at most");
    }
  }
  if (longestKey != 5259 || longest != 77) Fail(faults, longestKey, "is the longest text, not 5259 at 77");
  return faults;
}

// The text of key must contain open, the whole text of cited and close, in one piece. Key 140
// reads 左の座布団, so 8911 must hold 「左の座布団」, and 「座布団左」 fails. Empty brackets ask for the bare name
// anywhere in the text.
struct JapaneseCitation {
  int key;
  int cited;
  const char* open;
  const char* close;
};

// The word of an unlock text: the room named before "をアンロック".
std::string RoomWord(const Texts& texts, int unlockKey) {
  // When the phrase is absent, find gives npos and substr returns the whole text. The citing row
  // would then have to contain the complete unlock text.
  const std::string text = Of(texts, unlockKey);
  return text.substr(0, text.find("をアンロック"));
}

// n must lie between 1 and 10. It is used as an index without a check, so a bed slot outside that
// range would read past the array.
std::string KanjiNumber(int n) {
  static const char* kNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  return kNumbers[n - 1];
}

// Brackets stand only where a name is cited, and every citation is the cited row word for word.
FaultList BracketsAndCitations(const Texts& texts) {
  static constexpr JapaneseCitation kJapaneseCitations[] = {
      {5193, 410, "【", "】"},  {8911, 140, "「", "」"},  {8920, 5273, "「", "」"}, {6845, 8001, "【", "】"},
      {6846, 8003, "【", "】"}, {6847, 8002, "【", "】"}, {6848, 8004, "【", "】"}, {6849, 8005, "【", "】"},
      {6850, 8006, "【", "】"}, {6851, 8004, "【", "】"}, {6852, 8006, "【", "】"}, {6853, 8007, "【", "】"},
      {6854, 8008, "【", "】"}, {6856, 8001, "【", "】"}, {6857, 8002, "【", "】"}, {6858, 8001, "【", "】"},
      {6859, 8003, "【", "】"}, {6860, 8004, "【", "】"}, {6861, 8003, "【", "】"}, {6862, 8007, "【", "】"},
      {6863, 8005, "【", "】"}, {6865, 8006, "【", "】"}, {6866, 8007, "【", "】"}, {6868, 8008, "【", "】"},
      {6869, 8009, "【", "】"}, {6870, 8005, "【", "】"}, {6874, 8009, "【", "】"}, {6875, 8008, "【", "】"},
      {6876, 8009, "【", "】"}, {9735, 8003, "「", "」"}, {9760, 8006, "「", "」"}, {9761, 4221, "「", "」"},
      {9765, 8006, "「", "」"}, {9778, 4108, "「", "」"}, {9834, 4231, "「", "」"}, {9835, 8008, "「", "」"},
      {6010, 100, "", ""},      {7102, 7001, "", ""},     {7102, 7002, "", ""},     {7103, 7003, "", ""},
      {7108, 7001, "", ""},     {7172, 7071, "", ""},     {7777, 4214, "", ""},     {8501, 100, "", ""},
      {8515, 4101, "", ""},     {8518, 4101, "", ""},     {8526, 4002, "", ""},     {8539, 4210, "", ""},
      {8638, 4212, "", ""},     {8638, 670, "", ""},      {8512, 110, "", ""},      {8665, 500, "", ""},
      {8601, 510, "", ""},      {8602, 520, "", ""},      {8725, 780, "", ""},      {8703, 790, "", ""},
      {8704, 800, "", ""},      {8771, 890, "", ""},      {8609, 570, "", ""},      {8610, 580, "", ""},
      {8611, 590, "", ""},      {8613, 600, "", ""},      {8524, 320, "", ""},      {8754, 930, "", ""},
      {9534, 7071, "", ""},     {9647, 4001, "", ""},     {9694, 4001, "", ""},     {9827, 4221, "", ""},
      {9877, 4221, "", ""},     {9575, 8002, "", ""},     {9787, 8007, "", ""},     {9677, 7003, "", ""},
      {9703, 7003, "", ""},
  };
  static const std::set<int> lenticular = KeysFrom({{5193, 5193}, {6845, 6854}, {6856, 6863}, {6865, 6866},
                                                    {6868, 6870}, {6874, 6876}});
  static const std::set<int> corner = {8910, 8911, 8912, 8920, 8167, 9735, 9760, 9761, 9765, 9778, 9834, 9835, 9661, 9662};
  static constexpr std::pair<int, int> kJapaneseRoomNames[] = {
      {8906, 9001}, {8907, 9001}, {8921, 9001}, {9114, 9008}, {9116, 9008}, {9128, 9015}, {9130, 9016},
      {8502, 9004}, {8514, 9009}, {8528, 9005}, {8568, 9006}, {8599, 9008}, {8637, 9010}, {8701, 9011},
      {8710, 9012}, {8751, 9013}, {8542, 9005}, {8569, 9006}};
  FaultList faults;
  for (const auto& [key, text] : texts) {
    const bool hasLenticular = text.find("【") != std::string::npos || text.find("】") != std::string::npos;
    const bool hasCorner = text.find("「") != std::string::npos || text.find("」") != std::string::npos;
    // The sets are exact in both directions: a listed text without its brackets fails, and so does
    // a bracket in an unlisted one. That second direction catches 「寺」 in 9500, where no name is
    // cited.
    if (hasLenticular != lenticular.contains(key)) Fail(faults, key, "【】");
    if (hasCorner != corner.contains(key)) Fail(faults, key, "「」");
  }
  for (const JapaneseCitation& c : kJapaneseCitations) {
    // The cited text is looked up at run time, so renaming a row breaks every listed text that
    // still uses the old name.
    const std::string cited = std::string(c.open) + Of(texts, c.cited) + c.close;
    if (Of(texts, c.key).find(cited) == std::string::npos) Fail(faults, c.key, "must name " + cited);
  }
  if (!Of(texts, 6150).starts_with(Of(texts, 421))) Fail(faults, 6150, "must begin with the text of 421");
  if (Of(texts, 7706).find(Of(texts, 4006)) != std::string::npos) Fail(faults, 7706, "names the peanuts by another word");
  for (int gift = 0; gift < 6; ++gift) {
    // The six gift texts share three attribute labels in turn. Gift 4, for instance, is text 6809
    // and takes label 7204 + 1 = 7205.
    std::string word = Of(texts, 7204 + gift % 3);
    // pop_back removes one byte, which is enough because the label ends with an ASCII colon. A
    // full-width colon takes three bytes and would leave a broken character behind.
    word.pop_back();  // the label's colon
    if (Of(texts, 6805 + gift).find(word) == std::string::npos) Fail(faults, 6805 + gift, "must name " + word);
  }
  for (const auto& [key, unlock] : kJapaneseRoomNames) {
    if (Of(texts, key).find(RoomWord(texts, unlock)) == std::string::npos) Fail(faults, key, "must name its room");
  }
  // Requests for the guest rooms' equipment name the room from tasks 3084 (room 2) and 3072
  // (room 3) on; requests to renew a monk's bed name that bed, in kanji and 号.
  for (const TaskTemplate* task : TaskTemplate::Lis()) {
    const int number = std::stoi(std::string(task->key));
    if (number < 3001 || number > 3299 || task->execute_condition != "buyEquip") continue;
    const int equipment = task->execute_id;
    // The equipment number packs three values: 40502 gives room 4, slot 5 and level 2. With these,
    // the text must contain 寝床五号.
    const int room = equipment / 10000, slot = equipment / 100 % 100, level = equipment % 100;
    const int key = task->Des;
    const std::string text = Of(texts, key);
    if (room == 2 && number >= 3084 && text.find("僧堂壹") == std::string::npos) Fail(faults, key, "must name 僧堂壹");
    if (room == 3 && number >= 3072 && text.find("僧堂弐") == std::string::npos) Fail(faults, key, "must name 僧堂弐");
    // Level 1 is exempt, so a bed has to be named only from level 2 on.
    if (room == 4 && level > 1) {
      // Text 8552 joins the bed's number to the next word with の, so it is checked for that form
      // instead of 号.
      const std::string bed = "寝床" + KanjiNumber(slot) + (key == 8552 ? "の" : "号");
      if (text.find(bed) == std::string::npos) Fail(faults, key, "must name " + bed);
    }
  }
  return faults;
}

// Equal texts are exactly the listed groups; every other text stands under one key only.
FaultList EqualGroups(const Texts& texts) {
  // Maps each listed member to the key of its group. A key that is absent here must have a text of
  // its own.
  std::map<int, int> groupOf;
  for (const EqualTextsJapanese* group : EqualTextsJapanese::Dic()) {
    for (const std::string& member : [&] {
           std::vector<std::string> members;
           std::string_view all = group->members;
           // The bound includes size() so that the piece after the last comma is read too. min
           // turns a failed search into the end of the string, and stepping past it ends the loop.
           for (std::size_t at = 0; at <= all.size();) {
             const std::size_t comma = std::min(all.find(',', at), all.size());
             members.emplace_back(all.substr(at, comma - at));
             at = comma + 1;
           }
           return members;
         }()) {
      groupOf[std::stoi(member)] = std::stoi(std::string(group->key));
    }
  }
  FaultList faults;
  std::map<std::string, int> firstKeyOfText;
  for (const auto& [key, text] : texts) {
    // emplace keeps the first entry, and the map runs upwards, so the stored key is the lowest one
    // with that text.
    const auto [it, inserted] = firstKeyOfText.emplace(text, key);
    const auto group = groupOf.find(key);
    // A new text on a listed key is accepted only if that key names the group, so a group must be
    // named after its lowest member. Take group 10 with the members 10 and 20: rewording 20 makes
    // its text new, and 20 is reported as no longer repeating 10.
    if (inserted && group != groupOf.end() && group->second != key) {
      Fail(faults, key, "must repeat the text of " + std::to_string(group->second));
    } else if (!inserted && (group == groupOf.end() || group->second != it->second)) {
      Fail(faults, key, "repeats the text of " + std::to_string(it->second));
    }
  }
  return faults;
}

// A dialogue line that ends with "、" (or 9893, with no mark) goes on in the next line of its
// own scene, so no scene ends in the middle of a sentence.
FaultList DialogueRunsOn(const Texts& texts) {
  FaultList faults;
  std::set<int> shown;
  for (const PlotTemplate* plot : PlotTemplate::Dic()) {
    std::vector<int> lines;
    std::string_view talks = plot->talks;
    for (std::size_t at = 0; at <= talks.size();) {
      const std::size_t comma = std::min(talks.find(',', at), talks.size());
      lines.push_back(std::stoi(std::string(talks.substr(at, comma - at))));
      at = comma + 1;
    }
    // A question is shown after the talks, so it becomes the scene's last line and the talks may
    // run on into it. Zero or less means that the scene has none.
    if (plot->question > 0) lines.push_back(plot->question);
    // back() is valid here because the splitting loop adds at least one line. An empty talks
    // string would already have made stoi throw.
    const int last = lines.back();
    const std::string text = Of(texts, last);
    if (text.ends_with("、") || last == 9893) Fail(faults, last, "ends its scene in the middle of a sentence");
    shown.insert(lines.begin(), lines.end());
  }
  // Needs the complete set, so it runs after all the scenes. It finds dialogue rows that no scene
  // shows.
  for (const auto& [key, text] : texts) {
    if (KeyIn(key, 9500, 9918) && !shown.contains(key)) Fail(faults, key, "belongs to no scene");
  }
  return faults;
}

// The rating request names the title in corner brackets, asks for five stars and is one line of
// two clauses that the phone's comma-joined request cannot split.
FaultList RatingRequest(const Texts& texts) {
  FaultList faults;
  const std::string text = Of(texts, 8167);
  if (text.find("「" + std::string(Japanese::kTitle) + "」") == std::string::npos) Fail(faults, 8167, "names the title in 「」");
  if (text.find("５") == std::string::npos) Fail(faults, 8167, "asks for ５ stars");
  // These are the ASCII comma and at sign, searched byte by byte. The Japanese comma 、 is a
  // different character and is even required by the next check.
  if (std::count(text.begin(), text.end(), ',') != 0 || text.find('@') != std::string::npos) Fail(faults, 8167, "holds , or @");
  if (text.find("、") == std::string::npos || !text.ends_with("。")) Fail(faults, 8167, "is two clauses ending with 。");
  return faults;
}

using Rule = std::function<FaultList(const Texts&)>;

// The names are the keys by which EachRuleNamesAWrongRow picks a rule. It uses at(), so a renamed
// rule whose cases still carry the old name throws instead of being skipped.
const std::map<std::string, Rule>& JapaneseRules() {
  static const std::map<std::string, Rule> rules = {
      {"blanks and breaks", BlanksAndBreaks}, {"placeholders", Placeholders},
      {"repertoire", JapaneseRepertoire},             {"digits", Digits},
      {"lengths and ends", LengthsAndEnds},   {"brackets and citations", BracketsAndCitations},
      {"equal groups", EqualGroups},          {"dialogue runs on", DialogueRunsOn},
      {"rating request", RatingRequest}};
  return rules;
}

std::string Joined(const FaultList& faults) {
  std::string out;
  for (const std::string& fault : faults) out += fault + "\n";
  return out;
}

TEST(JapaneseTextTable, ShippedRowsKeepEveryRule) {
  const Texts texts = JapaneseTexts();
  // Stops the test when rows are missing or added, before the rules would bury that under many
  // follow-up faults.
  ASSERT_EQ(texts.size(), 2860u);
  for (const auto& [name, rule] : JapaneseRules()) {
    const FaultList faults = rule(texts);
    EXPECT_TRUE(faults.empty()) << name << ":\n" << Joined(faults);
  }
  // Short Han names and labels may be the Traditional Chinese word; nothing longer may be.
  int same = 0;
  for (const auto& [key, text] : texts) {
    if (text != StringTemplateTraditionalChinese::Tem(key)->traditional_chinese) continue;
    ++same;
    // Measured in code points, so a shared word of up to six characters passes. The number of
    // shared texts is only printed below, not checked.
    EXPECT_LE(CodePoints(text).size(), 6u) << key << " is a Traditional Chinese copy: " << text;
  }
  std::cout << same << " Japanese texts are the Traditional Chinese text of their key\n";
}

// Tests the rules themselves: each case puts one wrong text in place and expects the named rule to
// report that key. Without it, a rule that had stopped finding anything would still pass the test
// above.
TEST(JapaneseTextTable, EachRuleNamesAWrongRow) {
  struct Case {
    const char* rule;
    int key;
    std::string text;
  };
  const Case cases[] = {
      {"repertoire", 6001, std::string(StringTemplateTraditionalChinese::Tem(6001)->traditional_chinese)},
      {"repertoire", 5005, "容量："},
      {"digits", 5212, "動画を見て、勧進の必須時間を10分間短縮させます。"},
      {"lengths and ends", 9501, "住職さんがいれば寺はきっと必ず立ち直ります。"},
      {"lengths and ends", 9104, "村人たちは寺の再興を待ち望んでいる。"},
      {"brackets and citations", 8911, "「座布団左」を選んでください。"},
      {"brackets and citations", 8600, "寝床五号の寝具を新しくしましょう。"},
      {"brackets and citations", 8584, "僧堂弐のベッドをもっと良いものに替えましょう。"},
      {"brackets and citations", 9500, "住職さん、「寺」は今かなり苦しいのです。"},
      {"placeholders", 5009, "{0}{0}で畑をレベルアップしませんか？"},
      {"blanks and breaks", 5290, "従業\n員"},
      {"equal groups", 8658, "斎堂の食卓をそろえましょう。"},
      {"equal groups", 9915, "上の人は大切にしてくれと言った。"},
      {"dialogue runs on", 9918, "上の方を失望させぬよう、"},
      {"dialogue runs on", 9539, "畑仕事を少し減らしてもらえませんか、"},
      {"rating request", 8167, "星５つの評価をお願いします。"},
  };
  for (const Case& c : cases) {
    // A fresh copy for every case keeps an earlier wrong row from causing the fault that a later
    // case expects.
    Texts texts = JapaneseTexts();
    texts[c.key] = c.text;
    const FaultList faults = JapaneseRules().at(c.rule)(texts);
    const std::string prefix = std::to_string(c.key) + " ";
    // One fault with the right key is enough. Others are tolerated, since a single wrong row can
    // break several checks of a rule or disturb a count filed under key 0.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.starts_with(prefix); }))
        << c.rule << " lets " << c.key << " \"" << c.text << "\" pass\n" << Joined(faults);
  }
}

}  // namespace
