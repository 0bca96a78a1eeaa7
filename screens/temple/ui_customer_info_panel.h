#pragma once
// A visitor kind in detail: its figure walking, what it is, the coins its level adds to a
// visit, the experience toward the next level, its level badge and the four level gifts,
// each claimed once the kind has reached its level.
#include <memory>

#include "screens/frame/panel.h"
#include "screens/temple/customer_figure.h"

class FluidTemplate;

class UICustomerInfoPanelData : public PanelData {
 public:
  const FluidTemplate* myConfig = nullptr;
};

class UICustomerInfoPanel : public PanelOf<UICustomerInfoPanelData> {
 public:
  static constexpr int kGifts = 4;

  void Configure(const engine::Params& params) override;
  const LevelBadges& Badges() const { return badges_; }
  void ClaimGift(int number);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void InitGiftChild(int index, int lv, const std::vector<bool>& taken);

  LevelBadges badges_;
};
