#pragma once
// One level of a device: what it gives, what it needs, and the one action it offers: buy
// it, put it in use again, place it from store, or the mark that it is in use.
#include <functional>
#include <string>
#include <vector>

#include "frame/save/item_data.h"
#include "screens/frame/panel.h"

class EquipmentData;
class EquipmentTemplate;

class UIEquipmentInfoPanelData : public PanelData {
 public:
  const EquipmentTemplate* myConfig = nullptr;
  std::function<void()> callBack;
  int roomId = 0;
};

class UIEquipmentInfoPanel : public PanelOf<UIEquipmentInfoPanelData> {
 public:
  static constexpr float kPlacedTipDelay = 0.01f;
  static constexpr float kBuiltTipDelay = 0.8f;

  // The items a level needs, from its three "id,count" fields ("0" for none).
  static std::vector<ItemData> NeededItems(const EquipmentTemplate& config);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  EquipmentData* Slot() const;
  void FlushBtns();
  void FlushList();
  void Buy();
  void Turn();
  void PutFromStore();
  // Closes this panel and the room list and hands the device to the placement.
  void Put(EquipmentData& slot);
  void Recruit(int slot);

  int mySecondaryId_ = 0;
  bool canUnlock_ = false, isUnlock_ = false, isCur_ = false, isStarEnough_ = false, isEnoughToGo_ = true;
  std::vector<ItemData> needItemlist_;
};
