#pragma once
// A room's mark on the map when it has something to collect: the hall's finished duty
// (room 5), a ripe field (6, once the farm is owned), a cooked dish (7), finished work at
// a bench (8).
#include "screens/hud/hud_record_widget.h"

class HudRoom : public HudRecordWidget {
 public:
  engine::Handle<engine::GameObject> farmRoom, room5, room7, room8;

  void Configure(const engine::Params& params) override;
  void FlushPanel() override;
  void LateUpdate() override;

 protected:
  int RefreshEvent() const override;
};
