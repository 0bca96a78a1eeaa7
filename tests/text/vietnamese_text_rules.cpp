/*
 * Builds the rules that judge each Vietnamese row by its key, its text and the whole table, and
 * supplies the lower-casing and language facts that other rules use. A rule returns nothing for a
 * row that passes and a short message for one that fails. Letters are judged as code points,
 * because most accented ones take several bytes. VietnameseTextRules lists its own rules first,
 * then the description rules, then the shared ones. Rules that compare with the Chinese read the
 * first of the other tables, so that table must be passed first.
 */
#include "tests/text/vietnamese_text_rules.h"

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <utility>

#include "tables/guide_template.h"
#include "tables/room_template.h"
#include "tables/task_template.h"
#include "tests/text/text_samples.h"
#include "tests/text/vietnamese_description_rules.h"

namespace {

using namespace std::string_literals;

// Only the accented capitals and Đ; plain A to Z are tested by range. IsLetter derives the small
// letters from this list, so a letter left out here is unknown in both cases.
constexpr std::u32string_view kCapitals =
    U"ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬÈÉẺẼẸÊỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢÙÚỦŨỤƯỪỨỬỮỰỲÝỶỸỴĐ";

// Maps one code point to one code point, so a lowered text keeps the positions of the original;
// CheckGameTerms depends on that.
char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // À (0xC0) becomes à (0xE0). 0xD7 is left out because it is the multiplication sign, which sits
  // among the capitals.
  if (c >= 0xC0 && c <= 0xDD && c != 0xD7) return c + 32;
  if (c == 0x102 || c == 0x110 || c == 0x128 || c == 0x168 || c == 0x1A0 || c == 0x1AF) {
    return c == 0x1AF ? 0x1B0 : c + 1;
  }
  // In this block a capital has an even code and its small form is the next one, so Ạ (0x1EA0)
  // becomes ạ (0x1EA1). An odd code is already small and falls through unchanged.
  if (c >= 0x1EA0 && c <= 0x1EF8 && c % 2 == 0) return c + 1;
  return c;
}

bool IsCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || kCapitals.find(c) != std::u32string_view::npos; }

// Knows precomposed letters only: a base letter followed by a combining mark counts as a letter
// and then a non-letter.
bool IsLetter(char32_t c) {
  static const std::u32string small = [] {
    std::u32string out;
    for (char32_t capital : kCapitals) out.push_back(Lower(capital));
    return out;
  }();
  return (c >= U'a' && c <= U'z') || IsCapital(c) || small.find(c) != std::u32string::npos;
}

bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// Takes out placeholders of one digit, {0} to {9}, so that the repertoire rule does not trip over
// their braces.
std::string WithoutPlaceholders(std::string_view text) {
  static const std::regex placeholder(R"(\{[0-9]\})");
  return std::regex_replace(std::string(text), placeholder, "");
}

// The words of a text, split at its spaces.
std::vector<std::u32string> Words(std::string_view text) {
  std::vector<std::u32string> words;
  for (const std::string& word : SplitOn(text, ' ')) {
    // Empty pieces from doubled or outer spaces are dropped, so callers may read the first letter
    // of a word without a check.
    if (!word.empty()) words.push_back(CodePoints(word));
  }
  return words;
}

// The final mark of a text as the Vietnamese table writes it: "." for a Chinese full stop,
// "..." for a Chinese ellipsis, or "" when the text ends without one.
std::string FinalMark(std::string_view text) {
  // The first match wins, so longer marks must stand before the marks they end with: with "."
  // ahead of "...", a text ending in three dots would report a plain full stop. Full-width marks
  // come back in their ASCII form, which lets a Chinese and a Vietnamese ending be compared
  // directly.
  static const std::vector<std::pair<std::string_view, std::string_view>> kMarks = {
      {"……", "..."}, {"...", "..."}, {"…", "…"}, {"。", "."}, {"！", "!"}, {"？", "?"},
      {"!", "!"},      {"?", "?"},     {".", "."}, {"~", "~"}};
  for (const auto& [written, mark] : kMarks) {
    if (text.ends_with(written)) return std::string(mark);
  }
  return "";
}

// Tutorial texts that are tips, which point at a control instead of speaking.
const std::set<int>& TipKeys() {
  static const std::set<int> tips = [] {
    std::set<int> out;
    for (const GuideTemplate* step : GuideTemplate::Dic()) {
      // A step whose id is zero or below adds no tip.
      if (step->tipStringId > 0) out.insert(step->tipStringId);
    }
    return out;
  }();
  return tips;
}

// Whether the text must end with a sentence mark, and if so whether it must be the
// Chinese row's own; the Chinese row decides where no range says otherwise.
std::optional<std::string> CheckFinalMark(int key, std::string_view text, std::string_view chinese) {
  // The branches below are tried in order and the first that holds the key decides, so the two
  // exception sets further down only matter for keys outside the ranges before them. The pairs
  // here are inclusive: 8585, 8586, 8587 and 8588 all go without a mark.
  static const std::set<int> kBareRequests = [] {
    std::set<int> out = {8518};
    for (auto [first, last] : {std::pair{8585, 8588}, {8622, 8625}, {8657, 8663}, {8688, 8690},
                               {8692, 8696}, {8764, 8767}}) {
      for (int k = first; k <= last; ++k) out.insert(k);
    }
    return out;
  }();
  static const std::set<int> kBareAgainstChinese = {6701, 6732, 7726, 8154, 9897};
  static const std::set<int> kMarkedAgainstChinese = {5002, 5012, 6726, 8158};
  const std::string mark = FinalMark(text);
  bool marked;
  if (KeyIn(key, 6001, 6418)) {
    // 6218 is the one description that stands bare. The others need exactly ".", so an ellipsis or
    // an exclamation mark fails as well.
    marked = key != 6218;
    if (marked && mark != ".") return "a description ends with a full stop";
  } else if (KeyIn(key, 8201, 8499) || (KeyIn(key, 9101, 9130) && key % 2 == 1)) {
    // In 9101 to 9130 the odd keys are event titles. The even ones, the event texts, match no
    // range here and end up following the Chinese row.
    marked = false;
  } else if (KeyIn(key, 8501, 8799)) {
    marked = !kBareRequests.contains(key);
  } else if (KeyIn(key, 8900, 8921)) {
    // Spoken lines need a mark and tips go without, but 8904, 8907 and 8915 need one even when a
    // guide step lists them as tips.
    marked = !TipKeys().contains(key) || key == 8904 || key == 8907 || key == 8915;
  } else if (KeyIn(key, 9001, 9016)) {
    marked = key == 9003;
  } else if (kBareAgainstChinese.contains(key)) {
    marked = false;
  } else if (kMarkedAgainstChinese.contains(key)) {
    marked = true;
  } else {
    // Elsewhere the Chinese row decides only whether there is a mark; in 5001 to 5291 it decides
    // which one too. Where the Chinese ends in "。", a text ending in "!" fails at 5100 but passes
    // at 7400.
    marked = !FinalMark(chinese).empty();
    if (marked && KeyIn(key, 5001, 5291) && mark != FinalMark(chinese)) {
      return "ends with " + (mark.empty() ? "no mark"s : mark) + " where the Chinese ends with " +
             FinalMark(chinese);
    }
  }
  // Passes when the need for a mark and its presence agree. Both directions are faults, a missing
  // mark and a surplus one.
  if (marked == !mark.empty()) return std::nullopt;
  return marked ? "ends without the sentence mark it needs" : "ends with a mark it must not have";
}

// Keys first to last, both included, must have fewest to most characters, again both included.
// Lengths count code points, not bytes.
struct VietnameseLength {
  int first, last, fewest, most;
};

// The blocks do not overlap, and a key in none of them has no limit from this table. A title at
// 8201 passes with 17 characters and fails with 18. The event rows 9101 to 9130 are absent because
// the length rule settles them before it reads this table.
constexpr VietnameseLength kVietnameseLengths[] = {
    {6001, 6418, 13, 83}, {6501, 8168, 2, 81}, {8201, 8499, 7, 17}, {8501, 8799, 17, 82},
    {8900, 8921, 8, 63},  {9001, 9016, 40, 71}, {9500, 9918, 6, 64},
};

// Capitalised words of the game: its currencies, attributes, facilities, rooms and begging
// spots. A text that uses one writes it so (a few rows write a lower-case form on purpose).
const std::vector<std::string>& GameTerms() {
  // Terms are listed as they must be written; the check derives the lower-case form itself. A new
  // term is at once enforced in the whole table, so rows that use the word in an ordinary sense
  // need an exception in LowerCaseAllowed.
  static const std::vector<std::string> terms = {
      "Xu",          "Hương Hỏa",     "Thỏi Bạc",     "Phật Duyên",   "Thể Lực",     "Sức Hút",
      "Ngộ Tính",    "Ruộng",         "Bàn Thao Tác", "Kệ Bếp",       "Trai Phòng",  "Trai Đường",
      "Nhà Xưởng",   "Gác Chuông",    "Gác Trống",    "Điện Đại Hùng", "Điện Thiên Vương",
      "Điện Già Lam", "Tổ Sư Đường",  "Phòng Nghỉ",   "Biệt Viện",    "Tàng Kinh Các",
      "Thôn Làng",   "Xưởng Gỗ",      "Trang Viên",   "Thành Trấn",   "Thư Viện",    "Trạm Dịch",
      "Sơn Trại",    "Doanh Trại"};
  return terms;
}

// Rows that write a game word in lower case: the incense of the first quick task's title,
// insight and the courtyard as the speakers of two story rows say them, and fields worked as
// a trade ("làm ruộng").
bool LowerCaseAllowed(int key, std::u32string_view lowerTerm, std::u32string_view before) {
  // The term and the text before it both arrive in lower case, so the literals here must be in
  // lower case too.
  if (KeyIn(key, 8201, 8499)) return true;  // titles are in sentence case
  if (key == 9717 && lowerTerm == U"ngộ tính") return true;
  if (key == 9128 && lowerTerm == U"biệt viện") return true;
  // The trailing space matters: before is cut right where the term starts, so for "làm ruộng" it
  // ends in "làm ". This exception holds for any key.
  return lowerTerm == U"ruộng" && before.ends_with(U"làm ");
}

std::optional<std::string> CheckGameTerms(int key, std::string_view text) {
  const std::u32string written = CodePoints(text);
  // Matches are found in the lowered text and then read from the written one at the same offset,
  // which works only because lowering keeps the number of code points.
  const std::u32string lower = CodePoints(VietnameseLowerCase(text));
  static const std::vector<std::pair<std::u32string, std::u32string>> terms = [] {
    std::vector<std::pair<std::u32string, std::u32string>> out;
    for (const std::string& term : GameTerms()) out.emplace_back(CodePoints(term), CodePoints(VietnameseLowerCase(term)));
    return out;
  }();
  for (const auto& [exact, folded] : terms) {
    // The search resumes one place after each hit, so a correct first use does not hide a wrong
    // later one.
    for (std::size_t at = lower.find(folded); at != std::u32string::npos; at = lower.find(folded, at + 1)) {
      const std::size_t end = at + folded.size();
      // Only whole words count: "xu" at the start of "xuống" is followed by the letter ố and is
      // skipped. Without this, ordinary words would be reported as badly written currency.
      if ((at > 0 && IsLetter(lower[at - 1])) || (end < lower.size() && IsLetter(lower[end]))) continue;
      if (written.compare(at, exact.size(), exact) == 0) continue;
      if (LowerCaseAllowed(key, folded, std::u32string_view(lower).substr(0, at))) continue;
      // The first wrong use ends the check, so "Hương hỏa" is reported as written for "Hương Hỏa"
      // and later faults in the row wait until it is mended.
      return "writes " + Utf8(written.substr(at, exact.size())) + " for " + Utf8(exact);
    }
  }
  return std::nullopt;
}

// The keys a bracketed name may stand for: the build button, the left cushion, the
// short-term goals, the begging spots and three items.
std::optional<int> CitedKey(std::string_view chineseName, const TableTexts& chinese) {
  // The list is searched in order, so if two of these rows had the same Chinese text the earlier
  // key would win. A row that brackets a name outside the list fails until its key is added here.
  std::vector<int> keys = {140, 410, 4108, 4221, 4231, 5262, 5273};
  for (int spot = 8001; spot <= 8009; ++spot) keys.push_back(spot);
  for (int key : keys) {
    if (chinese[key] == chineseName) return key;
  }
  return std::nullopt;
}

std::optional<std::string> CheckBrackets(int key, std::string_view text, const TableTexts& table,
                                         const TableTexts& chinese) {
  // The Chinese row decides whether brackets belong at all, and its first bracketed name decides
  // what must stand in them.
  const std::string& source = chinese[key];
  const std::size_t sourceOpen = source.find("【");
  const int opens = Occurrences(text, "["), closes = Occurrences(text, "]");
  if (sourceOpen == std::string::npos) {
    return FaultIf(opens + closes > 0, "brackets a name where the Chinese brackets none");
  }
  if (opens != 1 || closes != 1) return "needs one bracket pair, as the Chinese row";
  // Both finds succeed, since exactly one of each bracket was counted above.
  const std::size_t open = text.find('['), close = text.find(']');
  if (close < open) return "closes its bracket before opening it";
  if (open > 0 && text[open - 1] != ' ') return "needs a space before [";
  // A bracket that ends the text is fine; otherwise one of the listed signs must follow, so a name
  // cannot run into the next word.
  if (close + 1 < text.size() && std::string_view(" .,!?").find(text[close + 1]) == std::string_view::npos) {
    return "needs a space or a mark after ]";
  }
  const std::string_view name = text.substr(open + 1, close - open - 1);
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return "holds a space just inside its brackets";
  const std::size_t sourceClose = source.find("】");
  // The bracket 【 takes three bytes in UTF-8, hence the two threes. With it at byte 3 and 】 at
  // byte 12, the name starts at byte 6 and is 12 - 3 - 3 = 6 bytes long, two Chinese characters.
  const std::string chineseName = source.substr(sourceOpen + 3, sourceClose - sourceOpen - 3);
  const std::optional<int> cited = CitedKey(chineseName, chinese);
  if (!cited) return "the Chinese brackets a name of no known row: " + chineseName;
  // The Chinese name serves only to find the key; the words compared come from the table under
  // test. Renaming such a row therefore means changing each text that brackets it.
  std::string expected = table[*cited];
  // The rescue toast asks for the tenth bed by the letter X.
  if (key == 5193) expected = std::regex_replace(expected, std::regex("[0-9]+"), "X");
  return FaultIf(name != expected, "brackets " + std::string(name) + " for the text of " +
                                       std::to_string(*cited) + ", " + expected);
}

std::optional<std::string> CheckNumberedRooms(int key, std::string_view text, const TableTexts& table) {
  if (!KeyIn(key, 8501, 8799)) return std::nullopt;
  // Text keys run 5500 above task ids, so 8501 belongs to task 3001.
  const TaskTemplate* task = TaskTemplate::Tem(key - 5500);
  if (task == nullptr) return "names no quick task";
  // An empty value means the task has no such number. It compares unequal to any number, so a text
  // that names a bed fails when its task buys none.
  std::optional<int> bed, lodging, level;
  std::string opened;  // the unlock text of a room the task builds
  if (task->execute_condition == "buyEquip") {
    // The id packs room, slot and a last two-digit part. For 40312 the room is 4 and the slot is
    // 312 / 100 = 3, so the text may name bed 3. Rooms 2 and 3 are guest lodgings 1 and 2.
    const int room = task->execute_id / 10000, slot = task->execute_id % 10000 / 100;
    if (room == 4) bed = slot;
    if (room == 2 || room == 3) lodging = room - 1;
  } else if (task->execute_condition == "buyRoom") {
    // The room's name is stored as a text key, so the words are looked up in the table under test.
    // If no room has this id, opened stays empty and excuses no lodging number.
    if (const RoomTemplate* step = RoomTemplate::Tem(task->execute_id)) opened = table[std::stoi(std::string(step->roomName))];
  } else if (task->execute_condition == "farmLv") {
    level = task->execute_id;
  }
  const std::string lower = VietnameseLowerCase(text);
  // The patterns are in lower case, so they must be run over the lowered text to find names
  // written with capitals.
  static const std::regex beds("giường ([0-9]+)"), lodgings("phòng nghỉ ([0-9]+)"), levels("lv([0-9]+)");
  for (auto [pattern, expected, what] : {std::tuple{&beds, bed, "bed"}, {&lodgings, lodging, "guest lodging"},
                                         {&levels, level, "field level"}}) {
    // Each mention is checked, not just the first. A text that names no number passes.
    for (auto it = std::sregex_iterator(lower.begin(), lower.end(), *pattern); it != std::sregex_iterator(); ++it) {
      const int number = std::stoi((*it)[1].str());
      // A task that builds a room sets no lodging number, so a numbered lodging is accepted there
      // only when the same phrase stands in the room's own unlock text.
      const bool opens = pattern == &lodgings && VietnameseLowerCase(opened).find(it->str()) != std::string::npos;
      if (expected != number && !opens) return "names " + std::string(what) + " " + std::to_string(number) + " of another task";
    }
  }
  return std::nullopt;
}

}  // namespace

// Decodes, lowers and encodes again, because a byte-wise conversion would miss the accented
// capitals.
std::string VietnameseLowerCase(std::string_view text) {
  std::u32string points = CodePoints(text);
  std::transform(points.begin(), points.end(), points.begin(), Lower);
  return Utf8(points);
}

LanguageFacts VietnameseFacts() {
  LanguageFacts facts;
  facts.fold = VietnameseLowerCase;
  // The two roast tubers are told apart by a Roman numeral that no sentence says.
  facts.itemInSentence = [](std::string_view name) {
    return std::regex_replace(std::string(name), std::regex(" I+$"), "");
  };
  // Gifts raise insight by its name in the game, which the attribute's label does not use.
  facts.attributeWord = [](int attribute, const TableTexts& table) {
    if (attribute == 3) return "Ngộ Tính"s;
    // Attribute 1 has its label at 7204 and attribute 2 at 7205. The label's final colon is
    // dropped because the word is looked for inside a sentence.
    std::string label = table[7203 + attribute];
    if (label.ends_with(':')) label.pop_back();
    return label;
  };
  // The same request also stands among the bare ones in CheckFinalMark.
  facts.requestsWithoutCount = {8518};
  facts.silverWords = {"bạc"};
  return facts;
}

std::vector<TextRule> VietnameseTextRules(std::vector<TableTexts> othersGiven) {
  // The rules outlive this call, so they hold the tables through a shared pointer; a reference to
  // the parameter would dangle. Copying a rule then copies the pointer, not the tables.
  auto others = std::make_shared<const std::vector<TableTexts>>(std::move(othersGiven));
  // Needs at least one table, as front() on an empty vector is undefined. The written return type
  // keeps this a reference; without it each call would copy the table.
  const auto chinese = [others]() -> const TableTexts& { return others->front(); };
  std::vector<TextRule> rules;

  rules.push_back({"letters are precomposed", [](int, std::string_view text, const TableTexts&) {
    // Base letter and mark look the same on screen as the single letter, but IsLetter and the term
    // search would not recognise them.
    for (char32_t c : CodePoints(text)) {
      if (IsCombiningMark(c)) return FaultIf(true, "holds the combining mark " + Hex(c));
    }
    return std::optional<std::string>();
  }});

  rules.push_back({"characters stay in the repertoire", [](int key, std::string_view given, const TableTexts&) {
    std::string text = WithoutPlaceholders(given);
    // In 5269 only the label up to ": " is judged, since the contact detail after it may need
    // other signs.
    if (key == 5269) text = text.substr(0, std::min(text.size(), text.find(": ") + 2));
    static const std::regex title("“[^”]*”");
    // The quoted title goes out together with its quotation marks, which this key is not otherwise
    // allowed.
    if (key == 8167) text = std::regex_replace(text, title, "");
    static const std::u32string_view kMarks = U" .,!?:/%+[]";
    for (char32_t c : CodePoints(text)) {
      // Signs outside the common list are tied to the keys that use them, so "~" passes in 7311
      // and fails in any other row.
      const bool allowed = IsLetter(c) || (c >= U'0' && c <= U'9') || kMarks.find(c) != std::u32string_view::npos ||
                           (c == U'~' && key == 7311) ||
                           (c == U'！' && (key == 9641 || key == 9856 || key == 9901)) ||
                           ((c == U'“' || c == U'”') && (key == 5052 || key == 9661 || key == 9662)) ||
                           (c == U'…' && (key == 9622 || key == 9642 || key == 9682 || key == 9746 || key == 9785));
      if (!allowed) return FaultIf(true, "holds " + Hex(c));
    }
    return std::optional<std::string>();
  }});

  rules.push_back({"spaces are single and inside the text", [](int, std::string_view text, const TableTexts&) {
    if (text.find_first_of("\n\r\t") != std::string_view::npos) return FaultIf(true, "holds a line break or tab");
    // Must come before the next check, because front() and back() are undefined on an empty text.
    if (text.empty()) return FaultIf(true, "is empty");
    return FaultIf(text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string_view::npos,
                   "begins or ends with a space, or doubles one");
  }});

  rules.push_back({"placeholders stand in ascending order", [](int key, std::string_view text, const TableTexts&) {
    std::size_t previous = 0;
    // Each placeholder must be present and stand after the one before it. In "{1} x {0}", {0} is
    // at 6 and {1} at 0, so the row fails.
    for (int i = 0; i < PlaceholderCount(key); ++i) {
      const std::size_t at = text.find("{" + std::to_string(i) + "}");
      if (at == std::string_view::npos || (i > 0 && at < previous)) return FaultIf(true, "has its placeholders out of order");
      previous = at;
    }
    return std::optional<std::string>();
  }});

  rules.push_back({"bracketed names are the rows they name", [chinese](int key, std::string_view text, const TableTexts& table) {
    return CheckBrackets(key, text, table, chinese());
  }});

  rules.push_back({"names capitalise every syllable", [](int key, std::string_view text, const TableTexts&) {
    const bool name = KeyIn(key, 100, 1185) || KeyIn(key, 4001, 4233) || KeyIn(key, 8001, 8009);
    if (!name || key == 332) return std::optional<std::string>();
    for (const std::u32string& word : Words(text)) {
      // A word may also begin with a digit, for numbered names; any other first character counts
      // as lower case.
      if (!IsCapital(word.front()) && !(word.front() >= U'0' && word.front() <= U'9')) {
        return FaultIf(true, "writes " + Utf8(word) + " in lower case");
      }
    }
    return std::optional<std::string>();
  }});

  rules.push_back({"descriptions are one sentence in sentence case", [](int key, std::string_view text, const TableTexts&) {
    if (!KeyIn(key, 6001, 6418)) return std::optional<std::string>();
    std::u32string points = CodePoints(text);
    if (!IsCapital(points.front())) return FaultIf(true, "begins in lower case");
    // The first letter has been checked and is cut off, so that its capital is not counted as one
    // inside the sentence.
    std::string rest = Utf8(points.substr(1));
    static const std::regex holyNames("Thiên Vương|Di Lặc|Phật");
    rest = std::regex_replace(rest, holyNames, "");
    for (char32_t c : CodePoints(rest)) {
      if (IsCapital(c)) return FaultIf(true, "capitalises a word that is no holy name");
      if (c >= U'0' && c <= U'9') return FaultIf(true, "holds a digit");
      if (!IsLetter(c) && c != U' ' && c != U',' && c != U'.') return FaultIf(true, "holds a mark other than , and .");
    }
    // The last comparison makes sure that a space follows each comma, as "a,b" has one comma but
    // no ", ".
    return FaultIf(Occurrences(text, ",") > 1 || Occurrences(text, ".") > 1 || Occurrences(text, ", ") != Occurrences(text, ","),
                   "must be one sentence of at most two clauses joined by \", \"");
  }});

  rules.push_back({"game terms keep their capitals", [](int key, std::string_view text, const TableTexts&) {
    return CheckGameTerms(key, text);
  }});

  rules.push_back({"final marks follow the Chinese", [chinese](int key, std::string_view text, const TableTexts&) {
    return CheckFinalMark(key, text, chinese()[key]);
  }});

  rules.push_back({"lengths keep to their block", [](int key, std::string_view text, const TableTexts& table) {
    const int length = static_cast<int>(CodePoints(text).size());
    if (length < 2) return FaultIf(true, "is shorter than two characters");
    if (KeyIn(key, 9101, 9130)) {
      // Returns in either case, so the event rows skip the block table and the checks after it.
      return key % 2 == 1 ? FaultIf(length != 7, "an event title has 7 characters")
                          : FaultIf(length < 53 || length > 122, "an event text has 53 to 122 characters");
    }
    for (const VietnameseLength& range : kVietnameseLengths) {
      if (KeyIn(key, range.first, range.last) && (length < range.fewest || length > range.most)) {
        return FaultIf(true, std::to_string(length) + " characters, outside " + std::to_string(range.fewest) +
                                 " to " + std::to_string(range.most));
      }
    }
    if (key == 5259) {
      if (length > 176) return FaultIf(true, "the warning is at most 176 characters");
      for (const auto& [other, otherText] : table.rows()) {
        // Equal length fails too, so the warning must be strictly the longest. Row 5269 is left
        // out of the comparison.
        if (other != 5259 && other != 5269 && static_cast<int>(CodePoints(otherText).size()) >= length) {
          return FaultIf(true, "the warning must be the longest text, but " + std::to_string(other) + " is as long");
        }
      }
    }
    return std::optional<std::string>();
  }});

  rules.push_back({"beds, guest lodgings and field levels are those of the task", [](int key, std::string_view text, const TableTexts& table) {
    return CheckNumberedRooms(key, text, table);
  }});

  rules.push_back({"texts told apart stay apart", [](int key, std::string_view text, const TableTexts& table) {
    // Each pair is listed one way round, which is enough because equality works both ways.
    static const std::map<int, int> kPairs = {{7001, 7008}, {7061, 7067}, {6209, 6211},
                                               {6399, 6311}, {6400, 6312}, {6401, 6313}};
    if (const auto pair = kPairs.find(key); pair != kPairs.end() && text == table[pair->second]) {
      return FaultIf(true, "reads as " + std::to_string(pair->second));
    }
    if (!KeyIn(key, 4001, 4233)) return std::optional<std::string>();
    for (const auto& [other, otherText] : table.rows()) {
      // Item names are compared with each other across the range, so a duplicate is reported from
      // both of its rows.
      if (other != key && KeyIn(other, 4001, 4233) && otherText == text) {
        return FaultIf(true, "names the same item as " + std::to_string(other));
      }
    }
    return std::optional<std::string>();
  }});

  for (TextRule& description : VietnameseDescriptionRules()) rules.push_back(std::move(description));

  rules.push_back({"no text is left in another language", [others](int key, std::string_view text, const TableTexts&) {
    // Compares whole texts under the same key, so a row that is rightly identical in two languages
    // would fail here as well.
    for (const TableTexts& other : *others) {
      if (other[key] == text) return FaultIf(true, "is the text of another language's table");
    }
    return std::optional<std::string>();
  }});

  // These rules are common to the languages and learn what is particular to Vietnamese from the
  // facts passed in.
  for (TextRule& shared : SharedTextRules(VietnameseFacts())) rules.push_back(std::move(shared));
  return rules;
}
