#pragma once
// What is wrong with a text as the window sets it (text_fit.h) in the real fonts: a line
// past its rectangle or its plate, a line broken inside a word, a character left alone
// on a line, a character no face has, letters over a sibling's. Each fault names the
// template, the element's path, the language and the key.
#include <string>
#include <vector>

#include "hosts/desktop/text_fit.h"
#include "hosts/desktop/text_measure.h"
#include "tests/hosts/text_fit/template_texts.h"

namespace text_fit {

std::vector<std::string> FaultsOf(const std::string& templateName, const PlacedText& text, const Language& language,
                                  temple::desktop::TextMeasure& measure, const temple::desktop::TypeFloors& floors);

// Texts of one template in one language (as PlaceTexts gives them) whose letters run into a
// sibling's: another text under the same parent, or a picture the text stands beside.
std::vector<std::string> OverlapsOf(const std::string& templateName, const std::vector<PlacedText>& texts,
                                    const Language& language, temple::desktop::TextMeasure& measure,
                                    const temple::desktop::TypeFloors& floors);

}  // namespace text_fit
