#pragma once
// The offer to rescue the next retainer from prison: his price in coins, the incense the
// temple must hold (not spent) and, once paid, a rescue of his fixed duration.
#include "screens/frame/panel.h"

class UISaveMonkPanel : public PanelOf<PanelData> {
 public:
  int price = 0, stars = 0, duration = 0;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  // Whether no rescue is under way and a retainer is left to rescue.
  static bool CanStart();
  void Ok();
};
