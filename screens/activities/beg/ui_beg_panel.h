#pragma once
// The begging map: a marker over each slot's scene point of room 10, clouds over the
// locked spots, the reveal of a newly unlocked spot, and the solo-trip button.
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "screens/activities/beg/ui_beg_panel_data.h"
#include "screens/frame/panel.h"

class UIBegPanel : public PanelOf<UIBegPanelData> {
 public:
  // A tap on a slot's marker: the speed-up offer, the result or the spot information.
  void Enter(int slot);
  static std::string GetMonkName(const std::string& id);

  std::vector<engine::Handle<engine::GameObject>> hints_;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void ShowHudHint(int slot, engine::GameObject& point);
  void Reveal();
  void SoloBeg();
};
