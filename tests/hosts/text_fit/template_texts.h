#pragma once
// Every text of an interface template as the player can meet it: the template laid out
// at the reference size (1080 x 1920) with only its rectangles, layout groups and texts,
// each text filled with the longest of the texts the game writes into it in a language.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/math.h"
#include "engine/ui/text.h"

namespace text_fit {

struct Language {
  const char* code;
  engine::SystemLanguage system;
};
extern const std::vector<Language> kLanguages;

inline constexpr const char* kNoRow = "(no row)";
// The entry of a template's sources that lists what the code shows with the rest though
// the template hides it (a red dot over a button's label): the check shows it, and what
// holds it, so that a label is checked clear of it.
inline constexpr const char* kShownWith = "shown with";

// Where the texts of one element come from: its template's key, else the sources table
// (tests/hosts/fixtures/text_fit/sources.json): "KEY", "KEY|ARG|ARG" (the row with its
// placeholders filled; "KEY|@SET" fills it with each of a set's texts, and among two or more
// arguments "@SET" stands for the set's longest text), "KEY+TEXT" (the row with a computed
// text joined after it), "=TEXT" (a computed
// text at the largest values the tables allow) or "@SET" (every name of a design table's
// column, or a computed text at its table's largest value: the sets in template_texts.cpp).
struct Source {
  std::string key;   // the key or source that gave the longest text, for the report
  std::string text;  // the longest text in the language
};

// A rectangle in reference pixels, origin lower left.
struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A drawn picture beside a text under the same parent: an icon, a frame, another plate.
struct Picture {
  std::string path;
  Box box;
};

struct PlacedText {
  std::string path;   // from the template's root, "Offset/Title/Text"
  std::string parent;  // its parent's path, "" for the root's children
  Source source;
  engine::Vector2 size;  // of its rectangle, in its own units
  Box rect;              // where that rectangle stands
  float scale = 1;       // reference pixels per unit
  int fontSize = 0;
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  bool wrap = true;
  bool hasPlate = false;
  std::string platePath;
  Box plate;  // the nearest drawn picture around it: its plate, pill, row or panel
  // Shown as the template stands: what is hidden there (a red dot, one of two alternate
  // labels) is shown by the code at moments, alone or with others the template cannot tell.
  bool shown = true;
  // The shown pictures among its siblings that it stands beside rather than on (its
  // rectangle's middle outside them), which its letters must keep clear of.
  std::vector<Picture> besides;
};

// Texts of the template (its JSON) in the language; `sources` is the table's entry for
// the template. Texts with no key and no entry are listed in `unfilled`.
std::vector<PlacedText> PlaceTexts(const nlohmann::json& templateJson, const nlohmann::json& sources,
                                   const Language& language, std::vector<std::string>& unfilled);

}  // namespace text_fit
