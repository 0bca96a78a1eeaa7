/*
 * Compares a description with the equipment catalogue row of the same key and returns the first
 * fault as a phrase, or nothing if it passes. Required materials come first, then materials that
 * must not appear, then forms. The caller supplies the words as predicates, so the same rules
 * serve tables with different wording.
 */
#include "tests/text/catalogue_rules.h"

#include <vector>

#include "tables/equipment_template.h"
#include "tests/text/equipment_catalogue.h"

namespace {

// Drops empty pieces, so an empty cell gives no tags instead of one empty tag; the caller relies
// on this to see that a row has no material.
std::vector<std::string> Tags(std::string_view cell) {
  std::vector<std::string> tags;
  for (std::string& tag : SplitOn(cell, ',')) {
    if (!tag.empty()) tags.push_back(std::move(tag));
  }
  return tags;
}

// The materials that every level name shown beside the description says: where the catalogue
// gives a level no material, its description may still say what its name says.
std::set<std::string> SaidByEveryName(int key, const TableTexts& table, const CatalogueWords& words) {
  // Built on the first call and kept. Several pieces can share a description, so each description
  // id maps to a set of name ids.
  static const std::map<int, std::set<int>> namesByDescription = [] {
    std::map<int, std::set<int>> out;
    for (const EquipmentTemplate* piece : EquipmentTemplate::Dic()) out[std::stoi(std::string(piece->desid))].insert(piece->nameid);
    return out;
  }();
  const auto names = namesByDescription.find(key);
  if (names == namesByDescription.end()) return {};
  // Unset means that no name has been read yet, which differs from an empty intersection. Names
  // saying {wood, gold} and {wood} leave {wood}.
  std::optional<std::set<std::string>> common;
  for (int name : names->second) {
    std::set<std::string> said;
    for (const auto& [material, says] : words.materials) {
      if (says(table[name])) said.insert(material);
    }
    if (!common) {
      common = std::move(said);
    } else {
      std::erase_if(*common, [&](const std::string& material) { return !said.contains(material); });
    }
  }
  return common.value_or(std::set<std::string>());
}

}  // namespace

std::optional<std::string> CatalogueFault(int key, std::string_view text, const TableTexts& table,
                                          const CatalogueWords& words) {
  // Keys outside this range pass without a catalogue lookup.
  if (key < 6001 || key > 6418) return std::nullopt;
  const EquipmentCatalogue* row = EquipmentCatalogue::Tem(key);
  if (row == nullptr) return "has no row in the equipment catalogue";
  const std::vector<std::string> materials = Tags(row->material);
  for (const std::string& material : materials) {
    const auto says = words.materials.find(material);
    if (says == words.materials.end()) return "the catalogue gives the unknown material " + material;
    if (!says->second(text)) return "says nothing of the " + material + " its catalogue row gives";
  }
  // Names are consulted only when the catalogue gives no material; otherwise its list alone
  // decides.
  const std::set<std::string> allowed = materials.empty() ? SaidByEveryName(key, table, words)
                                                          : std::set<std::string>(materials.begin(), materials.end());
  for (const std::string& material : words.exclusive) {
    // Each exclusive material needs an entry in words.materials, since at() throws without one.
    if (!allowed.contains(material) && words.materials.at(material)(text)) {
      return "names " + material + ", which neither its catalogue row (" + std::string(row->meaning) +
             ") nor its name gives";
    }
  }
  if (words.forms.empty()) return std::nullopt;  // the table's words cannot tell its forms apart
  // Checks one direction only: a listed form must be said, but an extra form is no fault.
  for (const std::string& form : Tags(row->form)) {
    const auto says = words.forms.find(form);
    if (says == words.forms.end()) return "the catalogue gives the unknown form " + form;
    if (!says->second(text)) return "says nothing of the " + form + " its catalogue row gives";
  }
  return std::nullopt;
}
