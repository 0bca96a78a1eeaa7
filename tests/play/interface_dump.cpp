/*
 * Turns the text of a run's interface dump back into panels and controls, so that tests can ask
 * for a control by panel name and path. Parse goes through the output line by line: a panel or
 * canvas line opens a new entry, and the indented lines after it become that entry's controls.
 * Lookups go through All, which matches a path both as printed and without its sibling numbers;
 * One builds on All and demands a single match.
 */
#include "tests/play/interface_dump.h"

#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

namespace play_dump {
namespace {

// The dump numbers the later copies among siblings of one name ("Item[2]"); without the
// numbers, every copy has its template's path.
std::string Unnumbered(std::string_view path) {
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '[') {
      size_t end = i + 1;
      while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
      // A bracket is dropped only when it holds digits and ends a path segment: "Item[2]/Num"
      // becomes "Item/Num", while "Item[]" and "Item[2]b" stay as they are.
      if (end > i + 1 && end < path.size() && path[end] == ']' && (end + 1 == path.size() || path[end + 1] == '/')) {
        i = end;
        continue;
      }
    }
    out += path[i];
  }
  return out;
}

// "  PATH active|inactive[ text="…"][ sprite=…]…": the path may hold blanks, the state is
// the first of the two words after it.
Control ParseControl(const std::string& line) {
  Control control;
  size_t state = std::string::npos;
  for (const char* word : {" active", " inactive"})
    for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
      const size_t end = at + std::string_view(word).size();
      // The word has to end at a blank or at the line's end, and the earliest hit wins, so the
      // same word inside the control's quoted text is not taken for the state.
      if ((end == line.size() || line[end] == ' ') && (state == std::string::npos || at < state)) state = at;
    }
  if (state == std::string::npos) return control;
  control.path = line.substr(2, state - 2);
  control.active = line.compare(state, 7, " active") == 0;
  if (const size_t text = line.find(" text=", state); text != std::string::npos) {
    std::istringstream in(line.substr(text + 6));
    // The text is printed as a JSON string; the JSON reader undoes its escapes and stops at the
    // closing quote, leaving the attributes behind it unread.
    nlohmann::json value;
    in >> value;
    control.text = value.get<std::string>();
  }
  return control;
}

}  // namespace

Interface Interface::Parse(std::string_view out) {
  Interface ui;
  std::istringstream in{std::string(out)};
  bool started = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("panel ") || line.starts_with("canvas ")) {
      started = true;
      std::istringstream words(line);
      std::string kind, name, layer, state;
      words >> kind >> name >> layer >> state;
      // A canvas counts as shown whatever its line says; a panel needs "shown" as its fourth word,
      // as in "panel UITipsPanel layer=6 shown".
      ui.panels_.push_back({name, kind == "canvas" || state == "shown", {}});
    } else if (started && line.starts_with("  ")) {
      ui.panels_.back().controls.push_back(ParseControl(line));
    } else if (started) {
      // The first line that is neither a header nor indented ends the dump, so later output is not
      // read.
      break;
    }
  }
  return ui;
}

const Panel* Interface::Find(std::string_view panel) const {
  for (const Panel& p : panels_)
    if (p.name == panel) return &p;
  return nullptr;
}

std::vector<Control> Interface::All(std::string_view panel, std::string_view path) const {
  std::vector<Control> found;
  if (const Panel* p = Find(panel))
    for (const Control& control : p->controls)
      if (control.path == path || Unnumbered(control.path) == path) found.push_back(control);
  return found;
}

Control Interface::One(std::string_view panel, std::string_view path) const {
  const std::vector<Control> found = All(panel, path);
  if (found.size() == 1) return found[0];
  ADD_FAILURE() << panel << " has " << found.size() << " controls at " << path;
  return {};
}

}  // namespace play_dump
