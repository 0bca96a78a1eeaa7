#pragma once
// A roster row: one monk's name, head, state, attributes and the ways to wake or gift them.
#include "screens/frame/list_row.h"

class MonkTemplate;
class UIMonkPanel;

class MonkClone : public ListRow {
 public:
  // The wake-up offer and the gift list for the monk of that number.
  static void OpenWakeUp(int monkId);
  static void OpenGifts(int monkId);

  void Init(const MonkTemplate& config, UIMonkPanel* panel);
};
