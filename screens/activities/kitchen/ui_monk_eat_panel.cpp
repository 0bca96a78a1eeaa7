/*
 * Sells a meal that wakes the monk resting at a desk. Opening checks that the desk still offers
 * him, prices the meal from his remaining sleep and records in isEnoughToGo whether the bag covers
 * it. Serve relies on that flag and list, asks about the desk once more, starts the meal and then
 * pays the items.
 */
#include "screens/activities/kitchen/ui_monk_eat_panel.h"

#include <string>

#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/ui_tips_panel.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "tables/monk_eat_template.h"
#include "ui_paths/UIMonkEatPanel.h"

namespace {

std::string DeskMonk(int deskId) {
  std::vector<DeskData>& desks = KitchenManager::instance().KitchenDeskDatas();
  // A desk number outside the list gives an empty id, the same answer as a desk without a monk.
  if (deskId < 0 || static_cast<size_t>(deskId) >= desks.size()) return "";
  return desks[static_cast<size_t>(deskId)].monkId.value_or("");
}

}  // namespace

std::vector<ItemData> UIMonkEatPanel::GetInItems(float sleepSeconds) {
  std::vector<ItemData> price;
  for (const MonkEatTemplate* row : MonkEatTemplate::Dic()) {
    // The interval is in minutes and sleepSeconds in seconds. For a rest of 1500, an interval of
    // 20 (1200) is passed over and 30 (1800) is taken. The first fit in table order wins, so the
    // rows need to run from short to long for the closest one to be chosen.
    if (static_cast<float>(row->interval) * 60 < sleepSeconds) continue;
    for (const std::string& pair : GameCommon::StringToList_comma(row->needItem)) {
      const std::vector<std::string> parts = GameCommon::StringToList_colon(pair);
      if (parts.size() >= 2) price.emplace_back(parts[0], std::atoi(parts[1].c_str()));
    }
    break;
  }
  return price;
}

void UIMonkEatPanel::OnSetup() {
  controls::OnTap(&gameObject(), ui_paths::UIMonkEatPanel::Offset::BtnClose, [this] { Close(); });
  controls::OnTap(&gameObject(), ui_paths::UIMonkEatPanel::Offset::BtnOk, [this] { Serve(); });
  controls::Show(&gameObject(), ui_paths::UIMonkEatPanel::Offset::Item, false);
}

void UIMonkEatPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  using namespace activity_parts;
  using namespace controls;
  // Reset before the desk check, so a refused opening leaves no price or permission from an
  // earlier one.
  needItemlist.clear();
  isEnoughToGo = false;
  if (!KitchenManager::instance().DeskOffersMonk(data().deskId)) {
    Debuger::LogError("UIMonkEatPanel: desk " + std::to_string(data().deskId) + " offers no resting monk");
    Close();
    return;
  }
  const std::string monkId = DeskMonk(data().deskId);
  const int id = std::atoi(monkId.c_str());
  const std::string name = MonkName(id);
  engine::GameObject* root = &gameObject();
  SetText(root, ui_paths::UIMonkEatPanel::Offset::Text_Name, name);
  SetText(root, ui_paths::UIMonkEatPanel::Offset::Text_Des, Localization::Format(Localization::Get("5141"), {name}));
  ShowMonkFigure(Part(root, ui_paths::UIMonkEatPanel::Offset::Model), id, "actor_sleep_b");
  // The monk's id is also his index in MonkDatas, so this read belongs after the desk check.
  const MonkData& monk = UserDataManager::instance().MonkDatas()[static_cast<size_t>(id)];
  needItemlist = GetInItems(monk.sleepCountdown);
  // Stays true for an empty price, and Serve then goes ahead with nothing to pay.
  isEnoughToGo = true;
  engine::GameObject* content = FindControl(ui_paths::UIMonkEatPanel::Offset::Content);
  engine::GameObject* cell = FindControl(ui_paths::UIMonkEatPanel::Offset::Item);
  int shown = 0;
  if (content && cell)
    for (const ItemData& item : needItemlist) {
      engine::GameObject* object = content->GetChild(shown);
      if (!object) object = engine::World::Clone(*cell, content);
      if (!object) break;
      ++shown;
      object->SetActive(true);
      auto* clone = object->GetComponent<ItemClone>();
      if (!clone || !clone->InitNeedItem(item, this)) isEnoughToGo = false;
    }
  if (content)
    for (int i = shown; i < content->childCount(); ++i) content->GetChild(i)->SetActive(false);
  FendrakeHelper::Track("kitchen", {10, "", monkId});
}

void UIMonkEatPanel::Serve() {
  if (!isEnoughToGo) {
    UITipsPanel::Say(Localization::Get("5025"), PanelLayer::Common);
    return;
  }
  if (!KitchenManager::instance().DeskOffersMonk(data().deskId)) {
    Close();  // the monk is no longer resting at this desk: nothing is paid
    return;
  }
  // The id is read before BeginEat can change the desk's monk.
  FendrakeHelper::Track("kitchen", {11, "", DeskMonk(data().deskId)});
  KitchenManager::instance().BeginEat(data().deskId);
  Close();
  // Takes the list priced at opening, the one the player saw, without pricing the rest again.
  for (const ItemData& item : needItemlist)
    ItemManager::instance().UseItem(item.id.value_or(""), item.num, true, UseItemSourceType::kitchenEat);
}
