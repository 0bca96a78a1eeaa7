/*
 * Shows one ingredient as held against needed and tells the caller whether the bag covers it,
 * which the kitchen panel uses to allow or refuse cooking.
 */
#include "screens/activities/kitchen/need_clone.h"

#include <string>

#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/kit_colours.h"
#include "tables/item_template.h"
#include "ui_paths/NeedClone.h"

bool NeedClone::Init(const std::string& itemId, int num, UIKitchenPanel*) {
  const int held = ItemManager::instance().GetItemNum(itemId);
  engine::GameObject* row = &gameObject();
  if (engine::Text* count = controls::Get<engine::Text>(*row, ui_paths::NeedClone::Text_Num)) {
    count->setText(std::to_string(held) + "/" + std::to_string(num));
    // An exact match is enough: 3/3 is drawn in kInk and returns true, 2/3 in kSignal and returns
    // false.
    count->setColor(held >= num ? kit_colours::kInk : kit_colours::kSignal);
  }
  if (const ItemTemplate* item = ItemTemplate::Tem(itemId)) controls::SetIcon(row, ui_paths::NeedClone::Icon, item->icon);
  return held >= num;
}
