#pragma once

// Equipment descriptions held to the catalogue of what each piece and level is
// (tests/text/data/equipment_catalogue.tsv): the material or finish a level has, and the forms
// it shows. Each table says these things in its own words; this is the rule they share.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tests/text/text_rules.h"

// Whether a text says one thing of the catalogue, in one table's words.
using Says = std::function<bool(std::string_view text)>;

struct CatalogueWords {
  // Every material and finish the catalogue names, by its name there.
  std::map<std::string, Says> materials;
  // The materials a description may name only where its catalogue row, or else the name of
  // its level, gives them; words too loose to tell apart in the table are left out.
  std::set<std::string> exclusive;
  // Every form the catalogue names; empty where the table's words cannot tell them apart.
  std::map<std::string, Says> forms;
};

// The fault of one description against its catalogue row: a material or form of the row it
// does not say, or an exclusive material that neither its row nor its level's name gives.
std::optional<std::string> CatalogueFault(int key, std::string_view text, const TableTexts& table,
                                          const CatalogueWords& words);
