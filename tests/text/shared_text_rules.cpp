/*
 * Builds the checks that hold a language table to the numbers, gifts and label endings that the
 * design tables and the code around the texts call for. SharedTextRules copies the language's
 * facts, fills in a default attribute word and returns named lambdas that run later, row by row.
 * Apart from the placeholder check, which looks at all rows, they report nothing for keys outside
 * their concern. Scenes and gifts are found through maps from text key to design row, built on
 * first use and kept afterwards.
 */
#include "tests/text/shared_text_rules.h"

#include <map>
#include <memory>
#include <regex>

#include "tables/beg_template.h"
#include "tables/global_template.h"
#include "tables/item_template.h"
#include "tables/plot_template.h"
#include "tables/task_template.h"
#include "tests/text/text_samples.h"

namespace {

std::string Without(std::string text, std::string_view tail) {
  if (text.ends_with(tail)) text.erase(text.size() - tail.size());
  return text;
}

// Attributes 1, 2 and 3 give keys 7204, 7205 and 7206. Only an ASCII colon is cut off; a label
// without one comes back whole.
std::string DefaultAttributeWord(int attribute, const TableTexts& table) {
  return Without(table[7203 + attribute], ":");
}

// The story scenes that end in a question, by the question's key.
const std::map<int, const PlotTemplate*>& ScenesByQuestion() {
  static const std::map<int, const PlotTemplate*> scenes = [] {
    std::map<int, const PlotTemplate*> out;
    for (const PlotTemplate* plot : PlotTemplate::Dic()) {
      if (plot->question > 0) out[plot->question] = plot;
    }
    return out;
  }();
  return scenes;
}

// Gift items by the key of their use text.
const std::map<int, const ItemTemplate*>& GiftsByUse() {
  static const std::map<int, const ItemTemplate*> gifts = [] {
    std::map<int, const ItemTemplate*> out;
    for (const ItemTemplate* item : ItemTemplate::Dic()) {
      // Items of other types stay out of the map, so the gift rule passes over a use text that
      // belongs only to them.
      if (item->type == 1) out[item->item_use] = item;
    }
    return out;
  }();
  return gifts;
}

}  // namespace

int PlaceholderCount(int key) {
  static const std::map<int, int> counts = [] {
    std::map<int, int> out;
    for (int one : {5009, 5013, 5014, 5030, 5033, 5037, 5052, 5060, 5061, 5062, 5063, 5065, 5074,
                    5080, 5100, 5107, 5110, 5122, 5124, 5126, 5130, 5141, 5145, 5155, 5175, 5177,
                    5183, 5186, 5189, 5190, 5195, 5203, 8166, 8168}) {
      out[one] = 1;
    }
    // Both ends of these runs are included, and the order of the assignments matters: 6828 gets 1
    // here and is then overwritten with 2 below.
    for (int one = 6819; one <= 6828; ++one) out[one] = 1;
    for (int one = 8117; one <= 8123; ++one) out[one] = 1;
    for (int one = 8150; one <= 8163; ++one) out[one] = 1;
    for (int two : {5081, 5111, 5112, 5113, 5176, 6828}) out[two] = 2;
    out[5021] = 3;
    return out;
  }();
  const auto found = counts.find(key);
  // A key that is not listed takes no values, so the placeholder rule allows no brace at all in
  // its text.
  return found == counts.end() ? 0 : found->second;
}

std::vector<TextRule> SharedTextRules(const LanguageFacts& given) {
  // The lambdas outlive this call and perhaps the caller's object, so they share ownership of one
  // copy. The default word must be set in it, because the gift rule calls attributeWord without
  // testing it.
  auto facts = std::make_shared<LanguageFacts>(given);
  if (!facts->attributeWord) facts->attributeWord = DefaultAttributeWord;
  std::vector<TextRule> rules;

  rules.push_back({"placeholders", [](int key, std::string_view text, const TableTexts&) {
    std::string rest(text);
    for (int i = 0; i < PlaceholderCount(key); ++i) {
      const std::string placeholder = "{" + std::to_string(i) + "}";
      if (Occurrences(rest, placeholder) != 1) return FaultIf(true, "needs " + placeholder + " once");
      // Taking out each placeholder once it is counted leaves only stray braces for the last test.
      // For a key with two values, "{0}/{1}" shrinks to "/" and passes, while "{0}/{1}{2}" leaves
      // "{2}" and fails.
      rest.erase(rest.find(placeholder), placeholder.size());
    }
    return FaultIf(rest.find_first_of("{}") != std::string::npos, "holds a brace of no placeholder");
  }});

  rules.push_back({"visitor lines hold no colon", [](int key, std::string_view text, const TableTexts&) {
    const bool line = key >= 7301 && key <= 7522;
    // The full-width colon takes several bytes in UTF-8, so it is searched for as a string and not
    // as a char.
    return FaultIf(line && (text.find(':') != std::string_view::npos ||
                            text.find("：") != std::string_view::npos),
                   "the speech bubble cuts a line at its colon");
  }});

  rules.push_back({"attribute labels end in a colon", [](int key, std::string_view text, const TableTexts&) {
    // Only the ASCII colon passes, since the last byte of a full-width one differs.
    if (key >= 7204 && key <= 7206) return FaultIf(!text.ends_with(':'), "the number joins after a colon");
    return FaultIf(key == 7207 && text.ends_with(':'), "the talent label takes no number");
  }});

  rules.push_back({"effect labels end where the value joins", [](int key, std::string_view text, const TableTexts&) {
    if (key == 5034 || key == 5036) return FaultIf(!text.ends_with('+'), "the value follows a plus sign");
    return FaultIf(key == 5035 && !text.ends_with(':'), "the value follows a colon");
  }});

  rules.push_back({"begging descriptions state the spot's charm target", [](int key, std::string_view text, const TableTexts&) {
    for (int spot = 1; spot <= 9; ++spot) {
      const BegTemplate* row = BegTemplate::Tem(spot);
      if (row != nullptr && std::to_string(key) == row->des) {
        // Comparing whole lists demands the target once and no other number: with a target of 50,
        // "50 of 50" fails.
        return FaultIf(NumbersIn(text) != std::vector<int>{row->targetValue},
                       "must state " + std::to_string(row->targetValue) + " alone");
      }
    }
    // The type is spelled out because a lambda with a deduced return type needs the same type from
    // each return; std::nullopt would not match FaultIf.
    return std::optional<std::string>();
  }});

  rules.push_back({"quick-task requests state the task's target", [facts](int key, std::string_view text, const TableTexts&) {
    static const std::set<int> kCounting = {8503, 8507, 8509, 8518, 8525, 8543,
                                            8555, 8570, 8580, 8590, 8605};
    if (!kCounting.contains(key)) return std::optional<std::string>();
    // The task is looked up by the key less 5500, so 8503 leads to task 3003. The Des test then
    // confirms that the task points back at this text.
    const TaskTemplate* task = TaskTemplate::Tem(key - 5500);
    if (task == nullptr || task->Des != key) return FaultIf(true, "names no quick task");
    // A request excused from its count is still checked: it must hold no number at all.
    const std::vector<int> expected =
        facts->requestsWithoutCount.contains(key) ? std::vector<int>{} : std::vector<int>{task->execute_value};
    return FaultIf(NumbersIn(text) != expected, "the count must be the target " +
                                                     std::to_string(task->execute_value));
  }});

  rules.push_back({"gift uses name the attribute and amount they raise", [facts](int key, std::string_view text, const TableTexts& table) {
    const auto gift = GiftsByUse().find(key);
    if (gift == GiftsByUse().end()) return std::optional<std::string>();
    const std::string word = facts->attributeWord(gift->second->attId, table);
    // The word is searched for as it stands, without fold, so its letter case must match the text.
    if (text.find(word) == std::string_view::npos) return FaultIf(true, "must name " + word);
    return FaultIf(NumbersIn(text) != std::vector<int>{static_cast<int>(gift->second->value)},
                   "must state the amount the gift raises");
  }});

  rules.push_back({"the visitor rush states its length and visitor count", [](int key, std::string_view text, const TableTexts&) {
    const int minutes = static_cast<int>(GlobalTemplate::Tem("addCustomerTimeAD")->goobal_num);
    const int secondsPerVisitor = static_cast<int>(GlobalTemplate::Tem("addCustomerCdAD")->goobal_num);
    if (key == 5040) return FaultIf(NumbersIn(text) != std::vector<int>{minutes}, "states the minutes");
    // Both settings are cut to whole numbers first, and the division drops its remainder: 2
    // minutes at 50 seconds a visitor would give 120 / 50 = 2.
    return FaultIf(key == 5041 && NumbersIn(text) != std::vector<int>{minutes * 60 / secondsPerVisitor},
                   "states the visitors the rush brings");
  }});

  rules.push_back({"story visitors hand over the gift they name", [facts](int key, std::string_view text, const TableTexts& table) {
    const auto scene = ScenesByQuestion().find(key);
    if (scene == ScenesByQuestion().end()) return std::optional<std::string>();
    const std::vector<std::string> talks = SplitOn(scene->second->talks, ',');
    // The scene's last talk line and the question are searched as one text, so the gift may be
    // named in either. Whatever is looked for in it must be folded too.
    const std::string offer = facts->fold(table[std::stoi(talks.back())] + " " + std::string(text));
    const std::vector<std::string> reward = SplitOn(scene->second->rewardA, ',');
    if (reward.size() != 2) return FaultIf(true, "the scene's reward is no item and count");
    // Coins need not be named, but a silver word anywhere in the offer is a fault.
    if (reward[0] == "1") {
      for (const std::string& word : facts->silverWords) {
        if (offer.find(facts->fold(word)) != std::string::npos) return FaultIf(true, "calls coins " + word);
      }
      return std::optional<std::string>();
    }
    const std::string item =
        facts->fold(facts->itemInSentence(table[ItemTemplate::Tem(reward[0])->item_name]));
    return FaultIf(offer.find(item) == std::string::npos, "must name the gift, " + item);
  }});

  rules.push_back({"the rating request holds no comma", [](int key, std::string_view text, const TableTexts&) {
    // Only the ASCII comma counts here; a full-width one passes.
    return FaultIf(key == 8167 && text.find(',') != std::string_view::npos,
                   "the phone receives the request as comma-separated fields");
  }});

  return rules;
}
