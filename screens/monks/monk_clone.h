#pragma once
// A roster row: one monk's name, head, state, attributes and the ways to wake or gift them.
#include <functional>

#include "screens/frame/list_row.h"

class MonkTemplate;
class UIMonkPanel;

class MonkClone : public ListRow {
 public:
  // The wake-up offer and the gift list, with the monk's number: set by those screens;
  // until they exist the buttons lead nowhere.
  static inline std::function<void(int monkId)> OpenWakeUp, OpenGifts;

  void Init(const MonkTemplate& config, UIMonkPanel* panel);
};
