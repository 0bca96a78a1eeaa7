#pragma once
// Sowing an idle field: the field's level and yield, how many monks are free, and one
// row per crop, quickest first; a crop the field's level does not reach is shown locked.
// Choosing a crop opens the monk chooser; the level button leads to the field's level-up.
#include <functional>

#include "screens/activities/level_up_panel.h"
#include "screens/frame/list_row.h"
#include "screens/frame/panel.h"

class FarmTemplate;
class ItemTemplate;
class UIFarmBeginPanel;

class UIFarmBeginPanelData : public PanelData {
 public:
  int farmId = 0;
  // Entered from a task: the panel's hand points at the first crop.
  bool IsFromTask = false;
};

class FarmBeginClone : public ListRow {
 public:
  void Init(const ItemTemplate& config, UIFarmBeginPanel* panel);
  // The row's tap, as the player's.
  void Press();

 private:
  const ItemTemplate* config_ = nullptr;
  UIFarmBeginPanel* panel_ = nullptr;
  bool isUnlock = false;
};

class UIFarmBeginPanel : public PanelOf<UIFarmBeginPanelData> {
 public:
  int FieldLevel();
  int FieldOutput();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void GrowUp();
};

class UIFarmGrowUpPanelData : public PanelData {
 public:
  int farmFiledId = 0;
  // Run after the level has risen.
  std::function<void()> Callback;
};

// Raising a field one level.
class UIFarmGrowUpPanel : public LevelUpPanel<UIFarmGrowUpPanelData> {
 protected:
  const Controls& Paths() const override;
  std::optional<Price> NextPrice() override;
  std::string Description(const Price& price) const override;
  UseItemSourceType Spending() const override { return UseItemSourceType::farmUp; }
  bool RaiseLevel() override;
  void Announce() override;
};
