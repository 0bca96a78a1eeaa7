#pragma once
// Where screens turn text keys into the texts the player reads. The game frame installs
// its localised lookup at start; until it does, a text shows its key.
#include <string>

class PanelTexts {
 public:
  using Lookup = std::string (*)(const std::string& key);

  static void SetLookup(Lookup lookup);
  static std::string Get(const std::string& key);
};
