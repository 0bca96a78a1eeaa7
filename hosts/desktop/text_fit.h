#pragma once
// How a text is set in its box so that it fits by design: a label keeps one line and
// shrinks, down to the smallest size its script reads at; only a box tall enough for
// two lines at that size lets it wrap, and then only between words. A description (a
// box of three lines or more) wraps at its own size and shrinks only when its lines
// overrun the box. No line is left holding a single character.
#include <functional>
#include <string_view>
#include <vector>

#include "hosts/desktop/line_breaker.h"

namespace temple::desktop {

// The smallest size (in the text's own units) a text may shrink to, by its script: the
// style kit's type table, read from its data file. None (0) keeps every text at its size.
struct TypeFloors {
  int han = 0, thai = 0, latin = 0;
  // Thai when the text has Thai letters, Latin when it has other letters outside Chinese
  // and Japanese, else Chinese and Japanese.
  int For(std::string_view text) const;
};

struct FittedText {
  int fontSize = 0;
  std::vector<LineRange> lines;
};

using MeasureAt = std::function<float(std::string_view line, int fontSize)>;
using PitchAt = std::function<float(int fontSize)>;

struct TextBox {
  float width = 0, height = 0;
  int fontSize = 0;   // the role's size the template gives
  bool wrap = true;   // whether the element allows more than one line at all
};

FittedText FitText(std::string_view text, const TextBox& box, const TypeFloors& floors, const MeasureAt& measure,
                   const PitchAt& pitch);

}  // namespace temple::desktop
