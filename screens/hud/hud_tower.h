#pragma once
// A duty post's widget: hidden while the post is empty; its time on duty with the
// speed-up button while a monk works; the mark to collect once he has finished.
#include "screens/hud/hud_record_widget.h"

class DutyData;

class HudTower : public HudRecordWidget {
 public:
  void FlushPanel() override;
  void LateUpdate() override;

 protected:
  int RefreshEvent() const override;
  void OnTap() override;

 private:
  DutyData* Record() const;
};
