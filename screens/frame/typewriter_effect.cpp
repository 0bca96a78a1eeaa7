/*
 * Types out a line by whole characters. StartEffect takes the text and notes the byte offset of
 * each character, OnStartWriter adds up frame time and reveals one more character per interval,
 * and OnFinish shows the whole line and puts the position back to 0.
 */
#include "screens/frame/typewriter_effect.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/time.h"
#include "engine/utf8.h"

void TypewriterEffect::Configure(const engine::Params& params) {
  Component::Configure(params);
  charsPerSecond = params.value("charsPerSecond", charsPerSecond);
}

void TypewriterEffect::StartEffect() {
  timer = 0;
  isActive = true;
  charsPerSecond = std::max(kShortestInterval, charsPerSecond);
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  myText = text ? text->handle<engine::Text>() : engine::Handle<engine::Text>();
  words = text ? text->text() : std::string();
  // For "aé" in UTF-8 the offsets are 0, 1 and the end, 3: two characters give three entries, and
  // showing one keeps the bytes before offset 1.
  characterStarts_.clear();
  for (std::size_t pos = 0; pos < words.size(); engine::NextCodePoint(words, pos)) characterStarts_.push_back(pos);
  characterStarts_.push_back(words.size());
  if (text) text->setText("");
  gameObject().SetActive(true);
}

void TypewriterEffect::OnStartWriter() {
  if (!isActive) return;
  timer += engine::Time::deltaTime();
  if (timer < charsPerSecond) return;
  timer = 0;
  ++currentPos;
  // A position left over from a longer line, broken off before its end, finishes too.
  if (currentPos >= CharacterCount()) {
    OnFinish();
    return;
  }
  Show(currentPos);
}

void TypewriterEffect::OnFinish() {
  isActive = false;
  timer = 0;
  currentPos = 0;
  Show(CharacterCount());
}

void TypewriterEffect::Show(int characters) {
  engine::Text* text = myText.get();
  // Before the first StartEffect there are no offsets and CharacterCount() is -1, which the clamp
  // below could not take as its upper bound.
  if (!text || characterStarts_.empty()) return;
  const int shown = std::clamp(characters, 0, CharacterCount());
  text->setText(words.substr(0, characterStarts_[static_cast<std::size_t>(shown)]));
}
