#include "screens/activities/kitchen/cook_book_clone.h"

#include <string>

#include "frame/localization/localization.h"
#include "screens/activities/activity_parts.h"
#include "screens/activities/kitchen/ui_kitchen_panel.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "tables/item_template.h"

void CookBookClone::Init(const ItemTemplate& dish, UIKitchenPanel* panel) {
  using namespace activity_parts;
  config = &dish;
  panel_ = panel;
  engine::GameObject* row = &gameObject();
  SetIcon(row, "Icon", dish.icon);
  isUnlock = KitchenManager::instance().GetCookingBenchLv() >= dish.kitchenNeedLv;
  Show(row, "BgMask", !isUnlock);
  Show(row, "Cur", false);
  SetText(row, "Text_Name", Localization::Get(std::to_string(dish.item_name)));
  SetText(row, "Text_Time", isUnlock ? Localization::Format(Localization::Get("5130"), {std::to_string(dish.kitchenTime)})
                                     : Localization::Get("5131"));
  OnTap(row, "", [this] { Press(); });
}

void CookBookClone::Press() {
  if (!isUnlock || !panel_ || !config) return;
  panel_->FlushInfo(*config, true);
  activity_parts::Show(&gameObject(), "Cur", true);
}
