#pragma once
// The screen over a room view that handles its own taps (the farm, the studio): the coins
// and the incense at the top, kept up to date while it is open, and the button back to
// the map.
#include "screens/frame/panel.h"

namespace engine {
class RectTransform;
}  // namespace engine

class RoomViewScreenBase {
 public:
  // The controls every room view screen's template has, each screen's own paths to them.
  struct Controls {
    ui_paths::Node<engine::RectTransform, engine::Image, engine::Button> close;
    ui_paths::Node<engine::RectTransform, engine::Text> coins, incense;
  };

 protected:
  static void ShowCounts(Panel& panel, const Controls& controls);
  static void ReturnToMap(Panel& panel);
};

template <class Data>
class RoomViewScreen : public PanelOf<Data>, protected RoomViewScreenBase {
 public:
  void FlushCoinDisplay() { ShowCounts(*this, Paths()); }

 protected:
  virtual const Controls& Paths() const = 0;
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>&) override { FlushCoinDisplay(); }
  void OnClose() override;
};

#include "engine/ui/button.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"

template <class Data>
void RoomViewScreen<Data>::OnSetup() {
  if (auto* close = this->template Control<engine::Button>(Paths().close))
    close->onClick.AddListener([this] { ReturnToMap(*this); });
  EventMgr::Register(EventUtil::onCoinChanged, this, &RoomViewScreen::FlushCoinDisplay);
}

template <class Data>
void RoomViewScreen<Data>::OnClose() {
  EventMgr::Unregister(EventUtil::onCoinChanged, this, &RoomViewScreen::FlushCoinDisplay);
}
