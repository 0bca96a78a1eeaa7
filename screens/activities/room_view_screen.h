#pragma once
// The screen over a room view that handles its own taps (the farm, the studio): the coins
// and the incense at the top, kept up to date while it is open, and the button back to
// the map.
#include "screens/frame/panel.h"

class RoomViewScreenBase {
 protected:
  static void ShowCounts(Panel& panel);
  static void ReturnToMap(Panel& panel);
};

template <class Data>
class RoomViewScreen : public PanelOf<Data>, protected RoomViewScreenBase {
 public:
  void FlushCoinDisplay() { ShowCounts(*this); }

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>&) override { FlushCoinDisplay(); }
  void OnClose() override;
};

#include "engine/ui/button.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"

template <class Data>
void RoomViewScreen<Data>::OnSetup() {
  if (auto* close = this->template Control<engine::Button>("Offset/BtnClose"))
    close->onClick.AddListener([this] { ReturnToMap(*this); });
  EventMgr::Register(EventUtil::onCoinChanged, this, &RoomViewScreen::FlushCoinDisplay);
}

template <class Data>
void RoomViewScreen<Data>::OnClose() {
  EventMgr::Unregister(EventUtil::onCoinChanged, this, &RoomViewScreen::FlushCoinDisplay);
}
