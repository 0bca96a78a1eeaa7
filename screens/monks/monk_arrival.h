#pragma once
// Welcoming a new member of the temple: the arrival panel with the walking figure, then the
// newcomer's attributes. Set by the monk screens; until they exist a newcomer simply joins.
#include <functional>
#include <string>

struct MonkArrival {
  static inline std::function<void(const std::string& monkId)> Open;
};
