/*
 * Fills an item cell for different screens from the same few steps: Show sets the id and icon and
 * resets the mark, SetCount writes the label, and OnTap installs what a tap does. OnTap drops the
 * handlers of an earlier fill, so a cell can be filled again for another item. The handlers ask
 * the cell for its id when the tap comes. The screens passed in for taps are captured as plain
 * pointers, so they must outlive the handlers that use them.
 */
#include "screens/frame/items/item_clone.h"

#include <charconv>
#include <memory>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/items/ui_item_info_panel.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_manager.h"
#include "tables/item_template.h"
#include "ui_paths/ItemClone.h"
#include "screens/frame/controls.h"

namespace {
constexpr auto kCur = ui_paths::ItemClone::Cur;
constexpr auto kIcon = ui_paths::ItemClone::Icon;
constexpr auto kBadge = ui_paths::ItemClone::Badge;
constexpr auto kNum = ui_paths::ItemClone::Badge::Text_Num;
}  // namespace

engine::Text* ItemClone::Count() const {
  engine::GameObject* object = controls::Find(gameObject(), kNum);
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

void ItemClone::SetCount(const std::string& text) {
  if (engine::Text* count = Count()) count->setText(text);
}

engine::Button* ItemClone::FreshTap() const {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (button) button->onClick.RemoveAllListeners();
  return button;
}

void ItemClone::OnTap(std::function<void(ItemClone&)> action) {
  engine::Button* button = FreshTap();
  if (!button) return;
  // The handler holds a handle rather than `this` and looks the cell up on each tap, so a tap
  // after the cell is gone does nothing.
  button->onClick.AddListener([self = handle<ItemClone>(), action = std::move(action)] {
    if (ItemClone* cell = self.get()) action(*cell);
  });
}

bool ItemClone::Show(const std::string& id) {
  itemId_ = id;
  // A reused cell may still carry the mark from an earlier choice.
  controls::Show(gameObject(), kCur, false);
  controls::Show(gameObject(), kIcon, true);
  const ItemTemplate* row = ItemTemplate::Tem(id);
  if (!row) return false;
  controls::Show(gameObject(), kBadge, true);
  if (engine::GameObject* icon = controls::Find(gameObject(), kIcon))
    if (auto* image = icon->GetComponent<engine::Image>()) GLUIAtlas::ShowSprite(*image, GLUIAtlas::AtlasType::Icon, row->icon, true);
  return true;
}

void ItemClone::TapOpensInfo() {
  OnTap([](ItemClone& cell) {
    auto data = std::make_shared<UIItemInfoPanelData>();
    data->ItemKey = cell.ItemId();
    PanelManager::instance().Open<UIItemInfoPanel>(0, std::move(data), true);
  });
}

void ItemClone::Init(const ItemData& item, Panel*) {
  Show(item.id.value_or(""));
  // Puts back the normal colour, since InitNeedItem may have left the count of a reused cell in
  // the signal colour.
  if (engine::Text* count = Count()) count->setColor(kit_colours::kCream);
  SetCount(std::to_string(item.num));
  TapOpensInfo();
}

void ItemClone::Init(const std::string& id, int count, Panel* panel) { Init(ItemData(id, count), panel); }

bool ItemClone::InitNeedItem(const ItemData& needed, Panel*) {
  const std::string id = needed.id.value_or("");
  if (!Show(id)) return false;
  const int held = ItemManager::instance().GetItemNum(id);
  SetCount(std::to_string(held) + "/" + std::to_string(needed.num));
  // Holding 3 of 5 needed shows "3/5" in the signal colour and returns false; holding exactly 5
  // shows cream and returns true.
  if (engine::Text* count = Count()) count->setColor(held < needed.num ? kit_colours::kSignal : kit_colours::kCream);
  TapOpensInfo();
  return held >= needed.num;
}

void ItemClone::Init_JustShow(const std::string& id, Panel*) {
  Show(id);
  SetCount("");
  // Has to come after Show, which turns the badge on for a known item.
  controls::Show(gameObject(), kBadge, false);
  TapOpensInfo();
}

void ItemClone::InitInMonkBag(const ItemData& item, MonkBagChooser* panel) {
  Show(item.id.value_or(""));
  SetCount(std::to_string(item.num));
  OnTap([panel](ItemClone& cell) {
    if (panel) panel->FlushInfo(cell.ItemId());
    controls::Show(cell.gameObject(), kCur, true);
  });
}

void ItemClone::InitInBegBag(const std::string& id, int count, BegBagTaker* panel) {
  // With nothing to take, the cell is emptied and loses its tap handler.
  if (count <= 0) return SetEmpty();
  Show(id);
  SetCount(std::to_string(count));
  OnTap([panel](ItemClone& cell) {
    if (!panel || !panel->AddBegItem(cell.ItemId())) return;
    // The count shown is what the team may still take.
    int left = 0;
    // The label is the only record of what is left, so it must stay a plain number. Text that does
    // not parse leaves 0, and the cell is then emptied.
    if (engine::Text* text = cell.Count()) {
      const std::string& shown = text->text();
      std::from_chars(shown.data(), shown.data() + shown.size(), left);
    }
    // A label of "3" becomes "2", while "1" drops to 0 and empties the cell instead of showing a
    // zero.
    if (--left <= 0) return cell.SetEmpty();
    cell.SetCount(std::to_string(left));
  });
}

void ItemClone::InitInFarmBag(const ItemData& stack, FarmStoreList* panel) {
  const std::string id = stack.id.value_or("");
  // An unknown id is logged, but the count and the tap are still set up.
  if (!Show(id)) engine::Log::Error(id + "！item not found");
  SetCount(std::to_string(stack.num));
  OnTap([panel](ItemClone& cell) {
    const std::string produce = cell.ItemId();
    const ItemData* held = ItemManager::instance().GetItemData(produce, false);
    if (!held || held->num < 1) return;
    // The piece is taken before it is given, so a refused UseItem ends the tap with nothing added.
    if (!ItemManager::instance().UseItem(produce, 1, false, UseItemSourceType::other)) return;
    ItemManager::instance().AddItem(produce, 1, true, GetItemSourceType::farm);
    // Runs before the list is redrawn, because the animation uses the id and position this cell
    // has now.
    cell.ShowGotAnimation();
    if (panel) panel->FlushList();
  });
}

// Clearing the id also makes ShowGotAnimation do nothing for this cell.
void ItemClone::SetEmpty() {
  itemId_.clear();
  controls::Show(gameObject(), kCur, false);
  controls::Show(gameObject(), kIcon, false);
  controls::Show(gameObject(), kBadge, false);
  SetCount("");
  // Called only to remove the tap handlers; the returned button is not needed.
  FreshTap();
}

void ItemClone::ShowGotAnimation() {
  if (itemId_.empty()) return;
  EventMgr::Notify(EventUtil::onShowAnimationGetItem, transform().position(), itemId_);
}
