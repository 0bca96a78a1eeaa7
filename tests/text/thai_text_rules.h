#pragma once

// The rules of the Thai text table, each a function of one row, and the facts that the rules
// shared with the other tables need of Thai.

#include <vector>

#include "tests/text/shared_text_rules.h"
#include "tests/text/text_rules.h"

LanguageFacts ThaiFacts();

// The Thai rules, the shared ones among them.
std::vector<TextRule> ThaiTextRules();
