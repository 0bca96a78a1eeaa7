/*
 * Runs rules over the rows of a table, gathers the faults as readable lines, and holds the string
 * helpers that rules are written with. Faults applies one rule to the rows in ascending key order.
 * BrokenRules uses it to judge a table as it is, and UncaughtWrongRows uses it on changed copies
 * to show that a rule can fail. Both answer with a list that is empty on success, while FindRule
 * records a test failure by itself.
 */
#include "tests/text/text_rules.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

TableTexts TableTexts::With(const std::vector<std::pair<int, std::string>>& replaced) const {
  TableTexts changed = *this;
  // Where a key is given twice, its last text stays.
  for (const auto& [key, text] : replaced) changed.rows_[key] = text;
  return changed;
}

const std::string& TableTexts::operator[](int key) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kNone;
  const auto found = rows_.find(key);
  return found == rows_.end() ? kNone : found->second;
}

std::vector<std::string> Faults(const TextRule& rule, const TableTexts& table) {
  std::vector<std::string> faults;
  // Only rows that the table holds are visited, so a missing key gives no fault.
  for (const auto& [key, text] : table.rows()) {
    if (auto fault = rule.check(key, text, table)) {
      faults.push_back(std::to_string(key) + ": " + *fault);
    }
  }
  return faults;
}

std::vector<std::string> BrokenRules(const std::vector<TextRule>& rules, const TableTexts& table) {
  std::vector<std::string> broken;
  for (const TextRule& rule : rules) {
    const std::vector<std::string> faults = Faults(rule, table);
    if (faults.empty()) continue;
    std::string line = rule.name + ":";
    // Faults beyond the twelfth are left out of the line without a note.
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i) line += " [" + faults[i] + "]";
    broken.push_back(line);
  }
  return broken;
}

std::vector<std::string> UncaughtWrongRows(const std::vector<TextRule>& rules, const TableTexts& shipped,
                                           const std::vector<WrongRows>& cases) {
  std::vector<std::string> uncaught;
  std::set<std::string> tried;
  for (const WrongRows& wrong : cases) {
    tried.insert(wrong.rule);
    const TextRule* rule = FindRule(rules, wrong.rule);
    // All rows of a case go in together, and a fault in any row of the changed table counts as a
    // catch, so the result means something only if the shipped table keeps the rule. For an
    // unknown name FindRule has already failed the test.
    if (rule != nullptr && Faults(*rule, shipped.With(wrong.rows)).empty()) {
      uncaught.push_back(wrong.rule + " lets " + std::to_string(wrong.rows.front().first) + " \"" +
                         wrong.rows.front().second + "\" pass");
    }
  }
  for (const TextRule& rule : rules) {
    // A misspelt name in a case matches no rule here, so the rule it was meant for is still listed
    // as untried.
    if (!tried.contains(rule.name)) uncaught.push_back(rule.name + " has no wrong row");
  }
  return uncaught;
}

std::string DistinctTextsLine(const TableTexts& table) {
  std::map<std::string, int> keysOfText;
  for (const auto& [key, text] : table.rows()) ++keysOfText[text];
  int shared = 0, sharingKeys = 0;
  for (const auto& [text, keys] : keysOfText) {
    // Rows with texts A, A and B give 2 distinct texts, of which 1 stands under 2 keys.
    if (keys > 1) ++shared, sharingKeys += keys;
  }
  return std::to_string(table.rows().size()) + " rows hold " + std::to_string(keysOfText.size()) +
         " distinct texts; " + std::to_string(shared) + " of them stand under " + std::to_string(sharingKeys) + " keys";
}

const TextRule* FindRule(const std::vector<TextRule>& rules, std::string_view name) {
  for (const TextRule& rule : rules) {
    // The pointer leads into the caller's vector and holds only while that vector is unchanged.
    if (rule.name == name) return &rule;
  }
  ADD_FAILURE() << "no rule named \"" << name << '"';
  return nullptr;
}

std::optional<std::string> FaultIf(bool broken, std::string what) {
  if (!broken) return std::nullopt;
  return what;
}

std::vector<std::string> SplitOn(std::string_view text, char separator) {
  std::vector<std::string> out;
  // The bound includes text.size() so that a trailing separator yields an empty last piece: "a,b,"
  // gives "a", "b" and "". An empty text gives one empty piece, so the result is never empty.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(separator, at), text.size());
    out.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

bool StartsWithAny(std::string_view text, const std::vector<std::string_view>& starts) {
  for (std::string_view start : starts) {
    if (text.starts_with(start)) return true;
  }
  return false;
}

bool EndsWithAny(std::string_view text, const std::vector<std::string_view>& ends) {
  for (std::string_view end : ends) {
    if (text.ends_with(end)) return true;
  }
  return false;
}

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

bool KeepsQuoted(std::string_view match, std::string_view quoted, std::string_view text) {
  if (match == "exact") return text == quoted;
  if (match == "prefix") return text.starts_with(quoted);
  if (match == "suffix") return text.ends_with(quoted);
  // An unknown kind of match counts as not kept, so a mistyped one shows up as a fault.
  if (match != "pattern") return false;
  std::vector<std::string> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t star = quoted.find("{*}", at);
    pieces.emplace_back(quoted.substr(at, star == std::string_view::npos ? std::string_view::npos : star - at));
    if (star == std::string_view::npos) break;
    at = star + 3;
  }
  if (!text.starts_with(pieces.front())) return false;
  std::size_t at = pieces.front().size();
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    // Taking the earliest place leaves the most text for the pieces that follow, so no possible
    // match is missed.
    const std::size_t found = text.find(pieces[i], at);
    if (found == std::string_view::npos) return false;
    at = found + pieces[i].size();
  }
  // The length test keeps the last piece from reusing matched bytes: for "ab{*}b" the text "ab"
  // ends in "b", but 2 is less than 2 + 1, so it fails.
  return pieces.size() == 1 || (text.size() >= at + pieces.back().size() && text.ends_with(pieces.back()));
}
