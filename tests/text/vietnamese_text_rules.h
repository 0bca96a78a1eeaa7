#pragma once

// The rules of the Vietnamese text table, each a function of one row, and the facts that
// the rules shared with the other tables need of Vietnamese.

#include <string>
#include <string_view>
#include <vector>

#include "tests/text/shared_text_rules.h"
#include "tests/text/text_rules.h"

// Lower case of a Vietnamese text (the precomposed capitals and ASCII).
std::string VietnameseLowerCase(std::string_view text);

LanguageFacts VietnameseFacts();

// `others` holds the texts of the tables a Vietnamese row must not be left a copy of, the
// Simplified Chinese table first: several rules read their row of it.
std::vector<TextRule> VietnameseTextRules(std::vector<TableTexts> others);
