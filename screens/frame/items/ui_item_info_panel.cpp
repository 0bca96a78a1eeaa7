/*
 * Looks up one item by the key in the panel data and writes its texts, icon and held amount into
 * the popup. The table row supplies text ids that go through Localization, while the amount comes
 * from the save or the item manager, depending on the key.
 */
#include "screens/frame/items/ui_item_info_panel.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/gl_ui_atlas.h"
#include "tables/item_template.h"
#include "ui_paths/UIItemInfoPanel.h"
#include "screens/frame/controls.h"

void UIItemInfoPanel::OnSetup() {
  CloseOnTap(ui_paths::UIItemInfoPanel::Offset::BtnClose, ui_paths::UIItemInfoPanel::BtnMask);
}

void UIItemInfoPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const std::string& key = data().ItemKey;
  const ItemTemplate* row = ItemTemplate::Tem(key);
  // An unknown key is logged and leaves the popup open with its controls untouched.
  if (!row) {
    engine::Log::Error("UIItemInfoPanel: no item " + key);
    return;
  }
  controls::SetText(gameObject(), ui_paths::UIItemInfoPanel::Offset::Title::Name, Localization::Get(std::to_string(row->item_name)));
  controls::SetText(gameObject(), ui_paths::UIItemInfoPanel::Offset::Des, Localization::Get(std::to_string(row->item_des)));
  controls::SetText(gameObject(), ui_paths::UIItemInfoPanel::Offset::DesSource, Localization::Get(std::to_string(row->item_source)));
  std::string use = Localization::Get(std::to_string(row->item_use));
  // Only this use text takes a number. The `g` format drops trailing zeros: 3.0 reads 3 and 2.5
  // reads 2.5.
  if (row->item_use == kBegFoodUse) use = Localization::Format(use, {fmt::format("{:g}", row->value)});
  controls::SetText(gameObject(), ui_paths::UIItemInfoPanel::Offset::DesUse, std::move(use));
  if (auto* icon = Control<engine::Image>(ui_paths::UIItemInfoPanel::Offset::Icon)) GLUIAtlas::ShowSprite(*icon, GLUIAtlas::AtlasType::Icon, row->icon, true);
  std::string held;
  // Keys "1" and "2" are coins and stars, which the save keeps as balances, so they are not looked
  // up among the item stacks.
  if (key == "1") {
    held = UserDataManager::instance().Coins().ToString();
  } else if (key == "2") {
    held = std::to_string(UserDataManager::instance().Star());
  } else {
    const ItemData* stack = ItemManager::instance().GetItemData(key, true);
    // An item without a stack counts as 0 held.
    held = std::to_string(stack ? stack->num : 0);
  }
  controls::SetText(gameObject(), ui_paths::UIItemInfoPanel::Offset::Text_Num, std::move(held));
}
