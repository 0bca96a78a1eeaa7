#pragma once
// The chooser of one free monk for a field, a workbench or a miner's place: the eligible
// monks as rows, what the highlighted one would bring, and the confirm that hands him to
// the work.
#include <string>

#include "screens/frame/panel.h"
#include "screens/monks/choose_monk_clone.h"

class UIChooseMonkPanelData : public PanelData {
 public:
  ChooseMonkTODO type = ChooseMonkTODO::farm;
  // The crop for the farm, the blueprint item for the studio.
  std::string itemIdToDo;
  // The field or the workbench.
  int unitId = 0;
  // The farm: the field's base yield; the studio: the comprehension the blueprint needs.
  int tempValue = 0;
};

class UIChooseMonkPanel : public PanelOf<UIChooseMonkPanelData>, public MonkChooser {
 public:
  void FlushList();
  void FlushInfo(const std::string& monkId) override;
  void ClearChildCur();
  // The confirm button.
  void Confirm();

  const std::string& ChooseMonkId() const { return chooseMonkId_; }
  // The extra yield a monk's stamina brings a field of base yield `output`.
  static int FarmBonus(int att1, int output);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  std::string chooseMonkId_;
};
