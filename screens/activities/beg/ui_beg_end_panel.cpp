/*
 * Shows how a begging trip ended and pays out its rewards. The panel holds only the slot's
 * position and looks the record up again through Slot at every use, so a list that has changed in
 * between is not read through an old pointer. Setup finds the table row, opening draws the monks,
 * title and rewards from record and row, and both reward buttons end in Suc, with 1 for the plain
 * one and 2 after a watched video.
 */
#include "screens/activities/beg/ui_beg_end_panel.h"

#include <string>

#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/save/activity_data.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/beg/ui_beg_panel.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "simulation/activities/beg/beg_manager.h"
#include "tables/beg_template.h"
#include "ui_paths/UIBegEndPanel.h"

// Gives null for a position outside the list, including the default -1; with two slots, positions
// 0 and 1 are valid and 2 is not. Callers must test the result. The const_cast is there because
// data() is called on a non-const panel.
BegData* UIBegEndPanel::Slot() const {
  std::vector<BegData>& slots = BegManager::instance().MyBegData();
  const int slot = const_cast<UIBegEndPanel*>(this)->data().begData;
  return slot >= 0 && static_cast<size_t>(slot) < slots.size() ? &slots[static_cast<size_t>(slot)] : nullptr;
}

void UIBegEndPanel::OnSetup() {
  using controls::OnTap;
  OnTap(&gameObject(), ui_paths::UIBegEndPanel::Offset::BtnClose, [this] { Close(); });
  OnTap(&gameObject(), ui_paths::UIBegEndPanel::Offset::BtnOk, [this] {
    if (const BegData* slot = Slot()) FendrakeHelper::Track("beg", {6, slot->Id});
    Suc(1);
  });
  OnTap(&gameObject(), ui_paths::UIBegEndPanel::Offset::BtnAD, [this] {
    // The video reports back later, when the panel may be gone, so the callback keeps a handle
    // instead of this. The cast gives null for a panel that no longer exists, and the reward is
    // then not collected here.
    engine::Handle<engine::Component> self = handle();
    AdsManager::ShowRewardedVideo(ERewardVideoType::BEGEND, nullptr, [self](bool earned) {
      auto* result = dynamic_cast<UIBegEndPanel*>(self.get());
      if (!earned || !result) return;
      if (const BegData* slot = result->Slot()) FendrakeHelper::Track("beg", {7, slot->Id});
      result->Suc(2);
    });
  });
  controls::Show(&gameObject(), ui_paths::UIBegEndPanel::Offset::Item, false);
  const BegData* slot = Slot();
  // OnOpen depends on this row and closes the panel when either the slot or the row is missing.
  config_ = slot ? BegTemplate::Tem(slot->Id) : nullptr;
}

void UIBegEndPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  using namespace activity_parts;
  using namespace controls;
  const BegData* slot = Slot();
  if (!slot || !config_) {
    Close();
    return;
  }
  engine::GameObject* root = &gameObject();
  const std::vector<int> monks = slot->OutMonkId.value_or(std::vector<int>{});
  // A trip with fewer recorded monks than figures gives id 0 for the rest, so the loop below can
  // ask for three without reading past the list.
  const auto monk = [&monks](size_t i) { return i < monks.size() ? monks[i] : 0; };
  // Ids above kSoloAbove are solo trips: their one monk stands in Model2, and the two other
  // holders are hidden.
  if (slot->Id > BegManager::kSoloAbove) {
    ShowMonkFigure(Part(root, ui_paths::UIBegEndPanel::Offset::Model2), monk(0), "actor_walk");
    Show(root, ui_paths::UIBegEndPanel::Offset::Model, false);
    Show(root, ui_paths::UIBegEndPanel::Offset::Model3, false);
  } else {
    const char* holders[] = {"Offset/Model", "Offset/Model2", "Offset/Model3"};
    for (size_t i = 0; i < 3; ++i) {
      Show(root, holders[i], true);
      ShowMonkFigure(Part(root, holders[i]), monk(i), "actor_walk");
    }
  }
  SetText(root, ui_paths::UIBegEndPanel::Offset::Title::Text_Name, Localization::Get(slot->IsSuc ? "5071" : "5072"));
  rewardList_ = GameCommon::StringToList_comma(config_->rewardSuc);
  engine::GameObject* content = FindControl(ui_paths::UIBegEndPanel::Offset::Content);
  engine::GameObject* cell = FindControl(ui_paths::UIBegEndPanel::Offset::Item);
  if (content && cell) {
    // Each entry is an id and a count joined by a colon: "12:3" gives item 12 three times. The id
    // part alone names the cell, and an entry without a colon shows a count of 0.
    const int shown = FillList(*content, *cell, rewardList_,
                               [](const std::string& entry) { return GameCommon::StringToList_colon(entry)[0]; },
                               [this](engine::GameObject& object, const std::string& entry) {
                                 const std::vector<std::string> parts = GameCommon::StringToList_colon(entry);
                                 const int count = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
                                 if (auto* clone = object.GetComponent<ItemClone>()) clone->Init(parts[0], count, this);
                               });
    HideRowsFrom(*content, shown);
  }
  PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(ERewardVideoType::BEGEND));
}

void UIBegEndPanel::Suc(int multiple) {
  BegData* slot = Slot();
  if (!slot) return;
  // Collect works on the record while the slot pointer is fresh, before any panel changes. The
  // result closes either way, but the map opens only if something was collected.
  const bool collected = BegManager::instance().Collect(*slot, multiple);
  Close();
  if (collected) PanelManager::instance().Open("UIBegPanel", PanelLayer::Common);
}
