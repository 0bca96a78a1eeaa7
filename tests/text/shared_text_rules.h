#pragma once

// Rules that every table written from the Simplified Chinese one keeps, whatever its
// script: what the code joins to a text, what the speech bubble cuts, and the numbers and
// gifts that texts restate from the design tables. A language feeds them the few facts in
// which it differs.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/text/text_rules.h"

struct LanguageFacts {
  // The form a text is searched in for a name written inside a sentence (lower case, where
  // the script has case).
  std::function<std::string(std::string_view text)> fold = [](std::string_view text) {
    return std::string(text);
  };
  // How a sentence names an item that a story visitor hands over, given the item's name.
  std::function<std::string(std::string_view name)> itemInSentence = [](std::string_view name) {
    return std::string(name);
  };
  // The word a sentence uses for attribute 1, 2 or 3; by default the attribute's label
  // (7204-7206) without its colon.
  std::function<std::string(int attribute, const TableTexts& table)> attributeWord;
  // Quick-task requests that name no count, though their task has a target.
  std::set<int> requestsWithoutCount;
  // Words that read as the silver currency; coins a visitor hands over are never called so.
  std::vector<std::string> silverWords;
};

std::vector<TextRule> SharedTextRules(const LanguageFacts& facts);

// Number of placeholders, {0} upward, of every text key that takes values.
int PlaceholderCount(int key);
