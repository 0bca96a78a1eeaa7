#pragma once
// The duty posts, first version: the monk counts that the surroundings and the posts ask
// for, read from the save record, and the start-up redraw of the post displays. The
// duties themselves come with the duty screens.
#include <string>
#include <vector>

#include "frame/singletons/base_singleton.h"

class DutyManager : public BaseSingleton<DutyManager> {
 public:
  // Raises the post displays' redraw, once the surroundings are set up.
  void RegisterEvent();
  // The id texts of the free monks (state 0), in monk-list order: 0 any kind, 1 monks,
  // 2 retainers, any other value none.
  std::vector<std::string> GetFreeMonks(int monkType) const;
  int GetFreeMonkNum(int monkType) const;
  // The monks of that kind whatever their state (same kinds as above).
  int GetMonkNum(int monkType) const;
};
