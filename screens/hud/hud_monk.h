#pragma once
// A monk's rest over his bed: the time left while he rests, and the way to wake him.
#include "screens/hud/hud_record_widget.h"

class MonkData;

class HudMonk : public HudRecordWidget {
 public:
  void FlushPanel() override;
  void LateUpdate() override;

 protected:
  int RefreshEvent() const override;
  void OnTap() override;

 private:
  MonkData* Record() const;
};
