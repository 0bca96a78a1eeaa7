#pragma once

// Rules that a language table keeps, each written as a function of one row (its key and
// text) that may read other rows of the same table. The shipped rows and a case table of
// wrong rows go through the very same function, so a rule that cannot fail shows up as a
// case that passes.

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Texts by key: a compiled table, or such a table with some rows replaced.
class TableTexts {
 public:
  TableTexts() = default;
  explicit TableTexts(std::map<int, std::string> rows) : rows_(std::move(rows)) {}

  // Every row of a generated table, by its key.
  template <class Language>
  static TableTexts Of() {
    std::map<int, std::string> rows;
    for (const auto* row : Language::Table::Dic()) {
      rows.emplace(std::stoi(std::string(row->key)), std::string(Language::Text(*row)));
    }
    return TableTexts(std::move(rows));
  }

  // This table with the given rows in place of its own (or added, for keys it lacks).
  TableTexts With(const std::vector<std::pair<int, std::string>>& replaced) const;

  // The text of a key; empty when the table has no such row.
  const std::string& operator[](int key) const;
  const std::map<int, std::string>& rows() const { return rows_; }

 private:
  std::map<int, std::string> rows_;
};

// A rule of one row: the fault it finds in the row, or nothing.
using RowCheck =
    std::function<std::optional<std::string>(int key, std::string_view text, const TableTexts& table)>;

struct TextRule {
  std::string name;
  RowCheck check;
};

// "key: fault" for every row of the table that breaks the rule.
std::vector<std::string> Faults(const TextRule& rule, const TableTexts& table);

// Rows that break a rule: the case table that shows each rule can fail.
struct WrongRows {
  std::string rule;
  std::vector<std::pair<int, std::string>> rows;
};

// Each rule the table breaks, with its first faults; empty when the table keeps every rule.
std::vector<std::string> BrokenRules(const std::vector<TextRule>& rules, const TableTexts& table);

// The wrong rows that their rule lets pass, and the rules that no wrong row tries; empty when
// every case is caught.
std::vector<std::string> UncaughtWrongRows(const std::vector<TextRule>& rules, const TableTexts& shipped,
                                           const std::vector<WrongRows>& cases);

// How many distinct texts the rows hold, and how many of those stand under several keys.
std::string DistinctTextsLine(const TableTexts& table);

// The rule of that name; fails the calling test when there is none.
const TextRule* FindRule(const std::vector<TextRule>& rules, std::string_view name);

// Helpers the rules of several languages use.
std::optional<std::string> FaultIf(bool broken, std::string what);
std::vector<std::string> SplitOn(std::string_view text, char separator);
bool StartsWithAny(std::string_view text, const std::vector<std::string_view>& starts);
bool EndsWithAny(std::string_view text, const std::vector<std::string_view>& ends);
// How often `part` stands in `text`, counting overlapping places once each.
int Occurrences(std::string_view text, std::string_view part);

// A character as the faults name it: "U+0E01".
inline std::string Hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Whether a text key lies in the run of keys from `first` to `last`, both included.
inline bool KeyIn(int key, int first, int last) { return key >= first && key <= last; }

// Whether a text keeps what a quoted-texts file fixes of it: the whole text ("exact"), its
// beginning ("prefix") or end ("suffix"), or pieces in order ("pattern", the pieces parted
// by "{*}", which stands for any text, the first piece beginning the text and the last
// ending it).
bool KeepsQuoted(std::string_view match, std::string_view quoted, std::string_view text);

// The texts a quoted-texts file fixes that the table does not keep; `whole` counts the rows fixed
// whole.
template <class Language>
std::vector<std::string> UnkeptQuotedTexts(const TableTexts& table, int& whole) {
  std::vector<std::string> unkept;
  whole = 0;
  for (const auto* quoted : Language::Quoted::Dic()) {
    const int key = std::stoi(std::string(quoted->key));
    const std::string_view fixed = Language::Text(*quoted);
    if (!KeepsQuoted(quoted->match, fixed, table[key])) {
      unkept.push_back(std::to_string(key) + " (" + std::string(quoted->match) + " \"" + std::string(fixed) +
                       "\"): " + table[key]);
    }
    whole += quoted->match == "exact";
  }
  return unkept;
}
