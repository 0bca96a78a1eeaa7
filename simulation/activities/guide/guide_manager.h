#pragma once
// The tutorial triggers, first version: RegisterEvent hangs the trigger handler on
// event 38. Opening the tutorial steps comes with the tutorial itself.
#include "frame/singletons/base_singleton.h"

class GuideManager : public BaseSingleton<GuideManager> {
 public:
  void RegisterEvent();

 private:
  void GuideTriggered(int trigger);
};
