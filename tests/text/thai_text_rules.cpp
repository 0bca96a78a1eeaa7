#include "tests/text/thai_text_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tables/beg_template.h"
#include "tables/item_template.h"
#include "tables/task_template.h"
#include "tests/text/text_samples.h"
#include "tests/text/thai_description_rules.h"

namespace {

using namespace std::literals;

constexpr char32_t kNikhahit = U'\u0E4D', kSaraAa = U'\u0E32', kSaraAm = U'\u0E33';
constexpr std::u32string_view kToneMarks = U"\u0E48\u0E49\u0E4A\u0E4B";
// Vowel signs written above or below their consonant, which a tone mark follows. Nikhahit is
// left out: in SARA AM written as two characters the tone mark stands before it.
constexpr std::u32string_view kAboveBelowVowels = U"\u0E31\u0E34\u0E35\u0E36\u0E37\u0E38\u0E39\u0E3A\u0E47";

bool IsThai(char32_t c) { return c >= U'\u0E01' && c <= U'\u0E5B'; }
bool IsThaiDigit(char32_t c) { return c >= U'\u0E50' && c <= U'\u0E59'; }
bool Holds(std::u32string_view text, std::u32string_view part) { return text.find(part) != std::u32string_view::npos; }

// The text a rule reads: placeholders left out, and of 5269 only its label, since the support
// address after it is a setting.
std::u32string Checked(int key, std::string_view text) {
  std::u32string out = CodePoints(text);
  if (key == 5269) out = out.substr(0, CodePoints(Thai::kSupportLabel).size());
  for (const char32_t* placeholder : {U"{0}", U"{1}", U"{2}"}) {
    for (auto at = out.find(placeholder); at != std::u32string::npos; at = out.find(placeholder)) out.erase(at, 3);
  }
  return out;
}

std::optional<std::string> Repertoire(int key, std::string_view text, const TableTexts&) {
  const std::u32string checked = Checked(key, text);
  const bool quotes = key == 9661 || key == 9662 || key == 9672;
  for (char32_t c : checked) {
    const bool allowed = IsThai(c) || (c >= U'0' && c <= U'9') ||
                         U" !?:.+~/%'\n【】"sv.find(c) != std::u32string_view::npos || (quotes && (c == U'“' || c == U'”'));
    if (!allowed) return "holds " + Hex(c);
  }
  return FaultIf(Holds(checked, U"'") && key != 5052 && key != 8167, "an apostrophe outside 5052 and 8167");
}

// Slots numbered with a Thai digit: tables and chairs 1 to 4, copying desks 1 to 4.
int SlotNumber(int key) {
  static const std::map<int, int> numbers = {{680, 1},  {690, 2},  {700, 3},  {710, 4},
                                             {1070, 1}, {1080, 2}, {1090, 3}, {1100, 4}};
  const auto found = numbers.find(key);
  return found == numbers.end() ? 0 : found->second;
}

std::optional<std::string> ThaiDigits(int key, std::string_view text, const TableTexts&) {
  const std::u32string chars = CodePoints(text);
  const auto digits = std::count_if(chars.begin(), chars.end(), IsThaiDigit);
  if (const int number = SlotNumber(key); number != 0) {
    const std::u32string ending = U" "s + static_cast<char32_t>(U'\u0E50' + number);
    return FaultIf(!chars.ends_with(ending) || digits != 1, "must end in a space and the Thai digit " + std::to_string(number));
  }
  return FaultIf(digits > 0, "a Thai digit outside the numbered slots");
}

std::optional<std::string> Spaces(int key, std::string_view text, const TableTexts&) {
  if (text.starts_with(' ')) return "begins with a space";
  const bool trailing = key == 7605 || key == 8531, doubled = key == 7785 || key == 9897;
  if (text.ends_with(' ') != trailing) return trailing ? "lost its closing space" : "ends with a space";
  return FaultIf((text.find("  ") != std::string_view::npos) != doubled,
                 doubled ? "lost its double space" : "holds a double space");
}

std::optional<std::string> LineBreaks(int key, std::string_view text, const TableTexts&) {
  if (key == 5291) return FaultIf(text != "ไ\nป\nรั\nบ", "must be the clusters ไ ป รั บ, one a line");
  return FaultIf(text.find('\n') != std::string_view::npos, "a line break outside 5291");
}

std::optional<std::string> NikhahitInSaraAm(int, std::string_view text, const TableTexts&) {
  const std::u32string chars = CodePoints(text);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == kNikhahit && (i + 1 == chars.size() || chars[i + 1] != kSaraAa)) return "nikhahit outside SARA AM";
  }
  return std::nullopt;
}

std::optional<std::string> ToneMarks(int, std::string_view text, const TableTexts&) {
  const std::u32string chars = CodePoints(text);
  for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
    if (kToneMarks.find(chars[i]) == std::u32string_view::npos) continue;
    if (kToneMarks.find(chars[i + 1]) != std::u32string_view::npos) return "a tone mark twice, a stray mark on screen";
    if (kAboveBelowVowels.find(chars[i + 1]) != std::u32string_view::npos) return "a tone mark before its vowel";
  }
  return std::nullopt;
}

// Keys whose Simplified Chinese text names something in 【】.
const std::set<int>& SimplifiedBracketRows() {
  static const std::set<int> rows = [] {
    std::set<int> out;
    for (const auto* row : StringTemplateChinese::Dic()) {
      if (row->chinese.find("【") != std::string_view::npos) out.insert(std::stoi(std::string(row->key)));
    }
    return out;
  }();
  return rows;
}

// Whether a begging trip to `spot` can bring back an item whose source text is `sourceKey`.
bool SpotGivesItemOf(int spot, int sourceKey) {
  const BegTemplate* beg = BegTemplate::Tem(spot);
  for (const ItemTemplate* item : ItemTemplate::Dic()) {
    if (item->item_source != sourceKey) continue;
    for (std::string_view rewards : {beg->rewardSuc, beg->rewardShow}) {
      for (const std::string& entry : SplitOn(rewards, ',')) {
        if (entry.substr(0, entry.find(':')) == item->key) return true;
      }
    }
  }
  return false;
}

// Dialogue rows that name a begging spot or an item in brackets, by the row they name.
const std::map<int, int>& DialogueCitations() {
  static const std::map<int, int> cited = {{9735, 8003}, {9760, 8006}, {9761, 4221}, {9765, 8006},
                                           {9778, 4108}, {9834, 4231}, {9835, 8008}};
  return cited;
}

std::u32string WithSaraAmAsOneLetter(std::u32string text) {
  for (auto at = text.find(U"\u0E4D\u0E32"); at != std::u32string::npos; at = text.find(U"\u0E4D\u0E32")) {
    text.replace(at, 2, 1, kSaraAm);
  }
  return text;
}

// Names in 【】 stand where the Simplified Chinese row brackets one, one pair with no space just
// inside. An item source sends the player, after one space, to a begging spot whose trip gives
// the item; a dialogue line names its spot or item letter for letter (9778 with SARA AM as one
// letter). 5193 and the tutorial tips word their names as the design fixes them.
std::optional<std::string> Brackets(int key, std::string_view text, const TableTexts& table) {
  const std::u32string chars = CodePoints(text);
  const auto open = chars.find(U'【'), close = chars.find(U'】');
  const bool bracketed = open != std::u32string::npos || close != std::u32string::npos;
  if (bracketed != SimplifiedBracketRows().contains(key)) {
    return bracketed ? "brackets a name the Simplified Chinese row does not" : "lacks its bracketed name";
  }
  if (!bracketed) return std::nullopt;
  if (open == std::u32string::npos || close < open || chars.find_first_of(U"【】", close + 1) != std::u32string::npos) {
    return "one pair of 【】 around one name";
  }
  const std::u32string name = chars.substr(open + 1, close - open - 1);
  if (name.empty() || name.front() == U' ' || name.back() == U' ') return "a space just inside the brackets";
  if (KeyIn(key, 6845, 6876)) {
    if (open == 0 || chars[open - 1] != U' ' || (open > 1 && chars[open - 2] == U' ')) return "one space before 【";
    if (close + 1 < chars.size() && chars[close + 1] == U' ') return "a space after 】";
    for (int spot = 1; spot <= 9; ++spot) {
      if (CodePoints(table[8000 + spot]) != name) continue;
      return FaultIf(!SpotGivesItemOf(spot, key), "sends the player to " + Utf8(name) + ", whose begging gives none of the item");
    }
    return "brackets no begging spot: " + Utf8(name);
  }
  if (const auto cited = DialogueCitations().find(key); cited != DialogueCitations().end()) {
    std::u32string expected = CodePoints(table[cited->second]);
    if (key == 9778) expected = WithSaraAmAsOneLetter(expected);
    return FaultIf(name != expected, "must bracket " + Utf8(expected) + ", not " + Utf8(name));
  }
  return std::nullopt;
}

struct LengthRange {
  int first, last, longest;
  int shortest = 1;
};

// Lengths in UTF-16 units; every Thai character, marks included, is one unit.
constexpr LengthRange kLengths[] = {
    {6001, 6418, 69, 13}, {8201, 8499, 25, 7}, {8501, 8799, 85, 14}, {8900, 8921, 89},
    {9001, 9016, 88},     {9101, 9130, 105},   {9500, 9918, 76},
};

std::optional<std::string> Lengths(int key, std::string_view text, const TableTexts& table) {
  const int length = static_cast<int>(CodePoints(text).size());
  for (const LengthRange& range : kLengths) {
    if (KeyIn(key, range.first, range.last) && (length < range.shortest || length > range.longest)) {
      return std::to_string(length) + " units, not " + std::to_string(range.shortest) + " to " + std::to_string(range.longest);
    }
  }
  if (KeyIn(key, 8201, 8499)) {
    const std::u32string chars = CodePoints(text);
    if (std::any_of(chars.begin(), chars.end(), [](char32_t c) { return !IsThai(c) || IsThaiDigit(c); })) {
      return "a title holds Thai words alone, no space, mark or digit";
    }
  }
  // The recall warning is the longest text; the other texts fit the boxes sized for shorter ones.
  if (key == 5259) return FaultIf(length > 187, "longer than 187 units");
  return FaultIf(length >= static_cast<int>(CodePoints(table[5259]).size()), "as long as the recall warning 5259");
}

std::optional<std::string> FullStops(int key, std::string_view text, const TableTexts& table) {
  std::u32string rest = Checked(key, text);
  for (auto at = rest.find(U"..."); at != std::u32string::npos; at = rest.find(U"...")) rest.erase(at, 3);
  if (key == 6074 || key == 6319 || key == 6369) {
    if (!rest.ends_with(U'.')) return "the level-four floor ends with its full stop";
    rest.pop_back();
  }
  if (key == 6412) return FaultIf(table[6074] != std::string(text) + ".", "must be 6074 without its full stop");
  if (key == 7070) return FaultIf(std::count(rest.begin(), rest.end(), U'.') != 1, "the abbreviation's one full stop");
  return FaultIf(Holds(rest, U"."), "a full stop outside an ellipsis");
}

// Groups of keys whose texts the design states alike, each read against its first key.
const std::vector<std::vector<int>>& StatedEqualGroups() {
  static const std::vector<std::vector<int>> groups = [] {
    std::vector<std::vector<int>> out = {
        {401, 402, 403, 404, 405, 407, 409}, {408, 410}, {230, 370, 660, 770, 880, 980, 1180},
        {7001, 7008}, {7061, 7067}, {4003, 4210}, {6209, 6211}, {6311, 6399}, {6312, 6400}, {6313, 6401},
        {5032, 5151, 5192, 5217, 5218, 5219, 5220, 5221, 5253, 5280}, {8242, 8269},
    };
    // Quick-task titles go with the goal: the invitations; new beds, but 3083 titled as bedding;
    // bedding; the unlock steps but the first; and the restoration title for every other
    // purchase but the first, which 3250, an invitation, carries too.
    std::map<std::string, std::vector<int>> titles;
    for (const TaskTemplate* task : TaskTemplate::Dic()) {
      const int id = std::stoi(std::string(task->key));
      if (id <= 3002) continue;
      std::string goal(task->execute_condition);
      if (goal == "buyEquip") {
        const int room = task->execute_id / 10000, level = task->execute_id % 100;
        goal = room != 4 ? "restore" : level == 1 && id != 3083 ? "new bed" : "bedding";
      }
      if (id == 3250) goal = "restore";
      titles[goal].push_back(task->Name);
    }
    for (const char* goal : {"out", "restore", "new bed", "bedding", "buyRoom"}) out.push_back(titles[goal]);
    return out;
  }();
  return groups;
}

std::optional<std::string> StatedEqualities(int key, std::string_view text, const TableTexts& table) {
  for (const auto& group : StatedEqualGroups()) {
    if (key != group.front() && std::find(group.begin(), group.end(), key) != group.end()) {
      return FaultIf(text != table[group.front()], "must read as " + std::to_string(group.front()));
    }
  }
  if (key == 230) return FaultIf(text != "ผนัง", "the walls read ผนัง");
  if (key == 5032) return FaultIf(text != "\u0E2A\u0E33\u0E40\u0E23\u0E47\u0E08", "the ten done labels read สำเร็จ, SARA AM one letter");
  return FaultIf(key == 5071 && text == table[5032], "5071 keeps its SARA AM as nikhahit and sara aa");
}

std::optional<std::string> Settings(int key, std::string_view text, const TableTexts&) {
  if (key == 5269) return FaultIf(text != std::string(Thai::kSupportLabel) + TEMPLE_SUPPORT_EMAIL, "the label and the support address");
  if (key != 8167) return std::nullopt;
  if (text.find("'" + std::string(Thai::kTitle) + "'") == std::string_view::npos) return "the game title between two apostrophes";
  if (std::count(text.begin(), text.end(), '\'') != 2) return "two apostrophes, around the title";
  return FaultIf(text.find('@') != std::string_view::npos, "a setting left unfilled");
}

}  // namespace

LanguageFacts ThaiFacts() {
  LanguageFacts facts;
  facts.silverWords = {"แท่งเงิน", "เงินแท่ง"};  // the silver ingot, item 3, in either order
  return facts;
}

std::vector<TextRule> ThaiTextRules() {
  std::vector<TextRule> rules = SharedTextRules(ThaiFacts());
  rules.push_back({"Thai script and the listed signs", Repertoire});
  rules.push_back({"Thai digits only in the numbered slots", ThaiDigits});
  rules.push_back({"spaces", Spaces});
  rules.push_back({"line breaks", LineBreaks});
  rules.push_back({"nikhahit only in SARA AM", NikhahitInSaraAm});
  rules.push_back({"tone marks", ToneMarks});
  rules.push_back({"brackets", Brackets});
  rules.push_back({"lengths", Lengths});
  rules.push_back({"full stops", FullStops});
  rules.push_back({"stated equalities", StatedEqualities});
  rules.push_back({"settings", Settings});
  rules.push_back(ThaiDescriptionRule());
  return rules;
}
