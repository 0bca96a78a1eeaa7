#pragma once
// The production screen of an idle workbench: the blueprints the bench's level allows,
// what the chosen one needs per piece against the bag, how many pieces to make (up to
// what the bag allows) and the monks able to make it; Go opens the monk chooser, whose
// confirm starts the work. The bench is kept by its number.
#include <functional>
#include <string>
#include <vector>

#include "screens/activities/level_up_panel.h"
#include "screens/frame/list_row.h"
#include "screens/frame/panel.h"

class ItemTemplate;
class StudioTemplate;
class UIStudioWorkPanel;
class WorkbenchData;

class UIStudioWorkPanelData : public PanelData {
 public:
  int WorkbenchId = 0;
};

class BlueprintClone : public ListRow {
 public:
  void Init(const ItemTemplate& config, UIStudioWorkPanel* panel);
  void Press();
  void ShowCur(bool shown);

 private:
  const ItemTemplate* config_ = nullptr;
  UIStudioWorkPanel* panel_ = nullptr;
  bool isUnlock_ = false;
};

class StudioNeedClone : public ListRow {
 public:
  // Held against needed; false when short or the item has no row.
  bool Init(const std::string& itemId, int count, UIStudioWorkPanel* panel);
};

class UIStudioWorkPanel : public PanelOf<UIStudioWorkPanelData> {
 public:
  struct Need {
    std::string itemId;
    int count = 0;
  };

  // The amount at a slider value, for at most `most` pieces: the nearest step, so that k
  // steps of 1 / most make exactly k; none when nothing can be made.
  static int PiecesAt(int most, float value);
  // The slider's value one step up or down from `value` (-1: not set yet).
  static float StepUp(float value, int most);
  static float StepDown(float value, int most);

  WorkbenchData* m_myData();
  void FlushInfo(const ItemTemplate& item, bool clear);
  void ChangeSlider(float value);
  void BtnAdd();
  void BtnSub();
  void Go();
  void BeginWork(int monkId);
  void Upgrade();

  const ItemTemplate* ChooseItemConfig() const { return ChooseItemConfig_; }
  int itemNum() const { return itemNum_; }
  int maxItemNumCanMake() const { return maxItemNumCanMake_; }
  bool isEnoughToGo() const { return isEnoughToGo_; }

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  const StudioTemplate* config_ = nullptr;
  const ItemTemplate* ChooseItemConfig_ = nullptr;
  std::vector<Need> needItemlist;
  bool isEnoughToGo_ = false;
  int monkNum_ = 0;
  int itemNum_ = 1;
  int maxItemNumCanMake_ = 0;
  float tempSliderValue = -1;
};

class UIWorkbenchGrowUpPanelData : public PanelData {
 public:
  int workbenchId = 0;
  std::function<void()> Callback;
};

// Raising a workbench one level.
class UIWorkbenchGrowUpPanel : public LevelUpPanel<UIWorkbenchGrowUpPanelData> {
 protected:
  const Controls& Paths() const override;
  std::optional<Price> NextPrice() override;
  std::string Description(const Price& price) const override;
  UseItemSourceType Spending() const override { return UseItemSourceType::studioUp; }
  bool RaiseLevel() override;
  void Announce() override;
};
