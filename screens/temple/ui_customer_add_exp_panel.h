#pragma once
// The experience a handed-in visitor task brings: the bar fills from the old experience
// toward the new over half a second, its count running along; closing it pays the
// task's reward through the reward popup.
#include <memory>

#include "frame/save/item_data.h"
#include "screens/frame/panel.h"
#include "screens/temple/customer_figure.h"

class FluidTemplate;

class UICustomerAddExpPanelData : public PanelData {
 public:
  int lv = 0;
  int exp = 0;
  int addExp = 0;
  const FluidTemplate* myConfig = nullptr;
  ItemData itemData;
};

class UICustomerAddExpPanel : public PanelOf<UICustomerAddExpPanelData> {
 public:
  static constexpr float kFillSeconds = 0.5f;

  void Configure(const engine::Params& params) override;
  void Update() override;
  float Fill() const { return fill_; }

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void ShowFill(float fill);
  void CloseAndPay();

  LevelBadges badges_;
  float startFill_ = 0, endFill_ = 0, fill_ = 0, elapsed_ = 0;
  int threshold_ = 0;
  bool filling_ = false;
};
