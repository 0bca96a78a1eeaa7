#pragma once
// The tutorial's triggers. Play announces four moments on event 38 (1 the loading screens
// are done, 2 the first invitation, 3 a visitor reaches its room, 4 a visit ends); each
// starts the chain of tutorial steps whose first step names that trigger, replacing any
// chain that is open.
#include "frame/singletons/base_singleton.h"

class GuideManager : public BaseSingleton<GuideManager> {
 public:
  // Once, by the game scene's set-up.
  void RegisterEvent();
  void GuideTriggered(int type);

  // The key of the last step that the trigger starts; 0 for none.
  static int FirstStepOf(int type);
};
