#pragma once
// What is wrong with a text as the window sets it (text_fit.h) in the real fonts: a line
// past its rectangle or its plate, a line broken inside a word, a character left alone
// on a line, a character no face has. Each fault names the template, the element's path,
// the language and the key.
#include <string>
#include <vector>

#include "hosts/desktop/text_fit.h"
#include "hosts/desktop/text_measure.h"
#include "tests/hosts/text_fit/template_texts.h"

namespace text_fit {

std::vector<std::string> FaultsOf(const std::string& templateName, const PlacedText& text, const Language& language,
                                  temple::desktop::TextMeasure& measure, const temple::desktop::TypeFloors& floors);

}  // namespace text_fit
