#pragma once
// Calls every monk and retainer back from whatever he does, once a day: all are free,
// a dormitory monk missing although his bed is bought comes back, and the begging trips,
// fields, workbenches, duty posts and farm-store miners are emptied (levels stay).
#include "screens/frame/panel.h"

class UIMonkReturnPanel : public PanelOf<PanelData> {
 public:
  void Confirm();

 protected:
  void OnSetup() override;
};
