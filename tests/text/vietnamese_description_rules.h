#pragma once

// The rules that hold each Vietnamese equipment description to the catalogue of what its piece
// and level are: the material or finish it names, the form it names, and the keys of one
// meaning that share one text.

#include <vector>

#include "tests/text/text_rules.h"

std::vector<TextRule> VietnameseDescriptionRules();
