#pragma once
// Welcoming a new member of the temple: the arrival panel with the walking figure, then the
// newcomer's attributes.
#include <string>

struct MonkArrival {
  static void Open(const std::string& monkId);
};
