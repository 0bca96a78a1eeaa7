#pragma once
// The timer over a field or a workbench, shown only in its room's view and through that
// room's camera: the work's time left with the finish-now video, then the ready mark.
// Off its room it waits at the hidden point; without work it switches off until its
// refresh event brings it back.
#include <optional>

#include "screens/hud/hud_record_widget.h"

class HudRoomViewTimer : public HudRecordWidget {
 public:
  struct Work {
    bool doing = false;
    float countdown = 0;
  };

  void FlushPanel() override;
  void LateUpdate() override;

 protected:
  virtual int RoomId() const = 0;
  // The record's work; none when there is no record of the widget's number.
  virtual std::optional<Work> ReadWork() const = 0;
};

class HudFarm : public HudRoomViewTimer {
 protected:
  int RoomId() const override;
  int RefreshEvent() const override;
  std::optional<Work> ReadWork() const override;
  void OnTap() override;
};

class HudWorkbench : public HudRoomViewTimer {
 protected:
  int RoomId() const override;
  int RefreshEvent() const override;
  std::optional<Work> ReadWork() const override;
  void OnTap() override;
};
