#pragma once
// The farm store: three miner slots above (a monk works the fields for a time set by his
// stamina; while anyone works, the fields yield into the store), the produce store below
// with its capacity, collecting everything into the bag and emptying it.
#include <functional>
#include <memory>

#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel.h"

class UIFormPanel : public PanelOf<PanelData>, public FarmStoreList {
 public:
  static constexpr int kSlots = 3;

  void FlushTop();
  void FlushRole(int i);
  void FlushList() override;
  void FlushCapacity();
  void AddRole(int i);
  void OnChooseMonkSuc(int type, int monkId);
  // Calls the miner of slot i back to rest; an empty slot is refused with a log.
  void BackRole(int i);
  void GetAll();
  void Update() override;

  int curIndex = 0;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  bool registered_ = false;
};

class UIFarmClearPanelData : public PanelData {
 public:
  std::function<void()> Callback;
};

// Asks before the store is emptied; nothing is paid or moved.
class UIFarmClearPanel : public PanelOf<UIFarmClearPanelData> {
 protected:
  void OnSetup() override;
};

// The farm speed-up offer: it only closes (its video grants nothing).
class UIAddFarmSpeedPanel : public PanelOf<PanelData> {
 protected:
  void OnSetup() override;
};
