#pragma once
// The visitor book: one row per visitor kind of the street, met or not, with a dot where
// a level gift waits; a met kind opens its detail, an unmet one says at how many stars
// it comes.
#include <memory>
#include <string>

#include "screens/frame/list_row.h"
#include "screens/frame/panel.h"

class FluidTemplate;
class UICustomerListPanel;

class CustomerClone : public ListRow {
 public:
  void Init(const FluidTemplate& kind, UICustomerListPanel* panel);
  // Whether a gift of a level the kind has reached is not claimed yet.
  static bool HasGiftWaiting(const std::string& kind);
};

class UICustomerListPanel : public PanelOf<PanelData> {
 public:
  void FlushList();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
