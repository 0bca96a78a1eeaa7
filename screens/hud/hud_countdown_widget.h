#pragma once
// A record widget that shows its record's countdown (a monk's rest, a post's duty) and
// answers a tap on its button; it is redrawn whenever the posts' display is refreshed.
// Each record kind defines the members in its own source (hud_monk.cpp, hud_tower.cpp).
#include "frame/events/event_util.h"
#include "screens/hud/hud_record_widget.h"

template <class Record>
class HudCountdownWidget : public HudRecordWidget {
 public:
  void FlushPanel() override;
  void LateUpdate() override;

 protected:
  int RefreshEvent() const override { return EventUtil::onFlushTowerDisplay; }
  void OnTap() override;

 private:
  Record* Found() const;
};
