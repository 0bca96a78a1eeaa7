#include "screens/activities/kitchen/need_clone.h"

#include <string>

#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/kit_colours.h"
#include "tables/item_template.h"

bool NeedClone::Init(const std::string& itemId, int num, UIKitchenPanel*) {
  const int held = ItemManager::instance().GetItemNum(itemId);
  engine::GameObject* row = &gameObject();
  if (engine::Text* count = activity_parts::TextOf(row, "Text_Num")) {
    count->setText(std::to_string(held) + "/" + std::to_string(num));
    count->setColor(held >= num ? kit_colours::kInk : kit_colours::kSignal);
  }
  if (const ItemTemplate* item = ItemTemplate::Tem(itemId)) activity_parts::SetIcon(row, "Icon", item->icon);
  return held >= num;
}
