#pragma once
// The offline-earnings popup: the coins earned while the game was closed and how long it
// was, paid by its one button. It stays open until collected; a later return while it is
// still open adds that return's coins and time to what waits, so one collect pays them
// all, once.
#include <string>

#include "screens/frame/offline/ui_offline_panel_data.h"
#include "screens/frame/panel.h"

class UIOfflinePanel : public PanelOf<UIOfflinePanelData> {
 public:
  // The amount as the popup writes it: up to 7 significant digits, exponent form from
  // 10,000,000 on ("1.234568E+07").
  static std::string AmountText(float money);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Collect();
};
