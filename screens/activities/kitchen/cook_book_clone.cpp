/*
 * Fills one cookbook row from an item template and hands a tap on it to the kitchen panel. Init
 * must run first, because Press does nothing until the row has its dish, its panel and a high
 * enough bench level.
 */
#include "screens/activities/kitchen/cook_book_clone.h"

#include <string>

#include "frame/localization/localization.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/kitchen/ui_kitchen_panel.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "tables/item_template.h"
#include "ui_paths/CookBookClone.h"

void CookBookClone::Init(const ItemTemplate& dish, UIKitchenPanel* panel) {
  using namespace activity_parts;
  using namespace controls;
  config = &dish;
  panel_ = panel;
  engine::GameObject* row = &gameObject();
  SetIcon(row, ui_paths::CookBookClone::Icon, dish.icon);
  // Fixed when the row is filled: a bench raised later unlocks the dish at the next Init.
  isUnlock = KitchenManager::instance().GetCookingBenchLv() >= dish.kitchenNeedLv;
  Show(row, ui_paths::CookBookClone::BgMask, !isUnlock);
  Show(row, ui_paths::CookBookClone::Cur, false);
  SetText(row, ui_paths::CookBookClone::Text_Name, Localization::Get(std::to_string(dish.item_name)));
  SetText(row, ui_paths::CookBookClone::Text_Time, isUnlock ? Localization::Format(Localization::Get("5130"), {std::to_string(dish.kitchenTime)})
                                     : Localization::Get("5131"));
  OnTap(row, "", [this] { Press(); });
}

void CookBookClone::Press() {
  if (!isUnlock || !panel_ || !config) return;
  // FlushInfo clears Cur on the rows first; marking this row before it would lose the mark.
  panel_->FlushInfo(*config, true);
  controls::Show(&gameObject(), ui_paths::CookBookClone::Cur, true);
}
