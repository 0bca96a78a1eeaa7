/*
 * Presents one begging spot and leads from it to the team's preparation. Opening finds the spot's
 * table row by the id in the panel data and fills the name, text, icon and reward cells from it.
 * Confirming needs that row and three free monks, then hands the free list and the row's key to
 * UIBegReadyPanel.
 */
#include "screens/activities/beg/ui_beg_begin_panel.h"

#include <string>

#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/beg/ui_beg_panel.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "simulation/activities/duty/duty_manager.h"
#include "tables/beg_template.h"
#include "ui_paths/UIBegBeginPanel.h"

void UIBegBeginPanel::OnSetup() {
  controls::OnTap(&gameObject(), ui_paths::UIBegBeginPanel::Offset::BtnClose, [this] { Close(); });
  controls::OnTap(&gameObject(), ui_paths::UIBegBeginPanel::Offset::BtnOk, [this] { Ok(); });
  controls::Show(&gameObject(), ui_paths::UIBegBeginPanel::Offset::Item, false);
}

void UIBegBeginPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  using namespace activity_parts;
  using namespace controls;
  // The row stays null for an unknown id. The panel then opens unfilled, and Ok answers with the
  // tip alone because it tests config_ too.
  config_ = BegTemplate::Tem(data().Id);
  FendrakeHelper::Track("beg", {1, data().Id});
  if (!config_) return;
  engine::GameObject* root = &gameObject();
  SetText(root, ui_paths::UIBegBeginPanel::Offset::Title::Text_Name, Localization::Get(std::to_string(config_->name)));
  SetText(root, ui_paths::UIBegBeginPanel::Offset::Text_Des, Localization::Get(config_->des));
  SetIcon(root, ui_paths::UIBegBeginPanel::Offset::Icon, config_->icon);
  engine::GameObject* content = FindControl(ui_paths::UIBegBeginPanel::Offset::Content);
  engine::GameObject* cell = FindControl(ui_paths::UIBegBeginPanel::Offset::Item);
  if (content && cell) {
    // FillList returns how many rows it filled, and the rows from that index on are hidden. After
    // a spot with five rewards, one with two would otherwise still show three old cells.
    const int shown = FillList(*content, *cell, GameCommon::StringToList_comma(config_->rewardShow),
                               [](const std::string& id) { return id; },
                               [this](engine::GameObject& object, const std::string& id) {
                                 if (auto* clone = object.GetComponent<ItemClone>()) clone->Init_JustShow(id, this);
                               });
    HideRowsFrom(*content, shown);
  }
  // The solo preparation closes this panel in its own OnOpen, so whichever of the two opens later
  // replaces the other.
  PanelManager::instance().Close("UIBegReadyFreePanel");
}

void UIBegBeginPanel::Ok() {
  FendrakeHelper::Track("beg", {2, data().Id});
  const std::vector<std::string> free = DutyManager::instance().GetFreeMonks(1);
  if (free.size() < 3 || !config_) {
    UITipsPanel::Say(Localization::Get("5020"), PanelLayer::Common);
    return;
  }
  Close();
  auto ready = std::make_shared<UIBegReadyPanelData>();
  // The whole list goes over, but the team preparation shows its first three entries, the same
  // three the tip below names.
  ready->FreeMonks = free;
  ready->BegId = std::string(config_->key);
  PanelManager::instance().Open("UIBegReadyPanel", PanelLayer::Common, std::move(ready), false);
  UITipsPanel::Say(Localization::Format(
      Localization::Get("5021"),
      {UIBegPanel::GetMonkName(free[0]), UIBegPanel::GetMonkName(free[1]), UIBegPanel::GetMonkName(free[2])}));
}
