#pragma once
// Reveals the text of its object one character at a time: the dialogue lines of the
// tutorial's steward and of the story visitors. A tap while it types shows the whole line.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

class TypewriterEffect : public engine::Component {
 public:
  // Seconds between two revealed characters, whatever the name says; an effect never
  // types faster than one character every kShortestInterval.
  static constexpr float kShortestInterval = 0.05f;
  float charsPerSecond = 0.2f;
  std::string words;
  bool isActive = false;
  float timer = 0;
  engine::Handle<engine::Text> myText;
  // Characters (code points, not bytes) shown so far.
  int currentPos = 0;

  // "charsPerSecond".
  void Configure(const engine::Params& params) override;
  void Update() override { OnStartWriter(); }

  // Takes the text its object shows now as the line, empties it and starts typing.
  void StartEffect();
  // Shows the whole line at once and stops.
  void OnFinish();
  // One frame of typing: at most one more character once the interval has passed.
  void OnStartWriter();
  bool IsTyping() const { return isActive; }

 private:
  // Where each character of `words` starts, and its end: so a line of any script types
  // by whole characters.
  std::vector<std::size_t> characterStarts_;
  int CharacterCount() const { return static_cast<int>(characterStarts_.size()) - 1; }
  void Show(int characters);
};
