#pragma once
// Packing food for a trip: the monks who go, the bag's travel food, the carried slots,
// the score against the target, and the button that starts the trip when it succeeds.
// The team (three monks, three slots) and the solo trip (one monk, four slots) share it.
#include <string>
#include <vector>

#include "screens/activities/beg/ui_beg_panel_data.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel.h"

class BegTemplate;

class BegReadyPanel : public BegBagTaker {
 public:
  bool AddBegItem(const std::string& itemId) override;

  const BegTemplate* config_ = nullptr;
  // The carried item ids, one per slot ("" for an empty slot).
  std::vector<std::string> carried;
  bool isSuc = false;

 protected:
  BegReadyPanel(Panel& panel, size_t slots, size_t monks) : panel_(panel), slots_(slots), monks_(monks) {}
  void Setup();
  void OpenWith(const std::vector<std::string>& freeMonks);
  // The score, the stage (solo), the title, the score text and the button's plate.
  void FlushTitleName();
  virtual bool Solo() const = 0;
  // Not "Start": that name is the component's first run, which would set out at once.
  virtual void SetOut() = 0;
  const std::vector<std::string>& FreeMonks() const { return freeMonks_; }

 private:
  void FlushBag();
  void FlushItemById(const std::string& itemId);
  void AddItem(size_t slot);
  void RemoveItem(size_t slot);
  void Ok();

  Panel& panel_;
  size_t slots_, monks_;
  std::vector<std::string> freeMonks_;
};

class UIBegReadyPanel : public PanelOf<UIBegReadyPanelData>, public BegReadyPanel {
 public:
  UIBegReadyPanel() : BegReadyPanel(*this, 3, 3) {}

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  bool Solo() const override { return false; }
  void SetOut() override;
};

class UIBegReadyFreePanel : public PanelOf<UIBegReadyFreePanelData>, public BegReadyPanel {
 public:
  UIBegReadyFreePanel() : BegReadyPanel(*this, 4, 1) {}

 protected:
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnSetup() override { Setup(); }
  bool Solo() const override { return true; }
  void SetOut() override;
};
