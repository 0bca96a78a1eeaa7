/*
 * Runs the kitchen screen from opening to queued dish. Opening fills the cooking places and the
 * cookbook, whose first row is pressed to choose a dish; FlushInfo stores that choice and
 * FlushNeedItems checks its ingredients into isEnoughToGo. Go refuses on that flag, and ToBegin
 * queues the dish, pays for it and redraws both halves from the changed bag and queue. Rows are
 * reused between redraws, with spare ones hidden.
 */
#include "screens/activities/kitchen/ui_kitchen_panel.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/kitchen/cook_book_clone.h"
#include "screens/activities/kitchen/food_clone.h"
#include "screens/activities/kitchen/need_clone.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/temple/ui_equipment_panel.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "tables/global_template.h"
#include "tables/item_template.h"
#include "ui_paths/UIKitchenPanel.h"

namespace {

constexpr auto kFoodContent = ui_paths::UIKitchenPanel::Offset::FoodContent;
constexpr auto kFoodRow = ui_paths::UIKitchenPanel::Offset::FoodClone;
constexpr auto kBookContent = ui_paths::UIKitchenPanel::Offset::CookBookContent;
constexpr auto kBookRow = ui_paths::UIKitchenPanel::Offset::CookBookClone;
constexpr auto kNeedContent = ui_paths::UIKitchenPanel::Offset::NeedContent;
constexpr auto kNeedRow = ui_paths::UIKitchenPanel::Offset::NeedClone;

// Child i of the container, or a copy of the row template under it.
engine::GameObject* RowAt(engine::GameObject& container, const engine::GameObject& row, int i) {
  // Rows left from an earlier fill are taken first, so repeated redraws add no further copies.
  engine::GameObject* object = container.GetChild(i);
  if (!object) {
    object = engine::World::Clone(row, &container);
    if (object) object->transform().setLocalScale({1, 1, 1});
  }
  // A copy of a hidden template, or a row switched off by an earlier, shorter list, may be
  // inactive.
  if (object && !object->activeSelf()) object->SetActive(true);
  return object;
}

}  // namespace

void UIKitchenPanel::OnSetup() {
  using controls::OnTap;
  OnTap(&gameObject(), ui_paths::UIKitchenPanel::Offset::BtnClose, [this] { Close(); });
  OnTap(&gameObject(), ui_paths::UIKitchenPanel::Offset::BtnGo, [this] { Go(); });
  OnTap(&gameObject(), ui_paths::UIKitchenPanel::Offset::BtnUp, [this] {
    Close();
    auto shop = std::make_shared<UIEquipmentPanelData>();
    shop->roomId = KitchenManager::RoomId;
    PanelManager::instance().Open<UIEquipmentPanel>(PanelLayer::Common, std::move(shop), true);
  });
  controls::Show(gameObject(), kFoodRow, false);
  controls::Show(gameObject(), kBookRow, false);
  controls::Show(gameObject(), kNeedRow, false);
}

void UIKitchenPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  FlushTop();
  FlushCookbook();
}

void UIKitchenPanel::FlushTop() {
  engine::GameObject* content = FindControl(kFoodContent);
  engine::GameObject* row = FindControl(kFoodRow);
  if (!content || !row) return;
  const GlobalTemplate* most = GlobalTemplate::Tem("kitchenMaxGrid");
  const int n = most ? static_cast<int>(most->goobal_num) : 0;
  const int m = UserDataManager::instance().FoodSiteMaxNum();
  std::vector<MakeFoodData>& queue = KitchenManager::instance().FoodList();
  const int s = static_cast<int>(queue.size());
  for (int i = 0; i < n; ++i) {
    engine::GameObject* place = RowAt(*content, *row, i);
    if (!place) return;
    place->setName("key" + std::to_string(i));
    // Filled, open and hidden are judged separately: with m = 3 and n = 6, places 0 to 2 are open,
    // place 3 shows the lock, and 4 and 5 are hidden. The pointer goes straight into the queue, as
    // FoodClone works out its position from it.
    if (auto* clone = place->GetComponent<FoodClone>())
      clone->Init(i < s, i < m, m < i, i < s ? &queue[static_cast<size_t>(i)] : nullptr, this);
  }
}

void UIKitchenPanel::FlushCookbook() {
  engine::GameObject* content = FindControl(kBookContent);
  engine::GameObject* row = FindControl(kBookRow);
  if (!content || !row) return;
  const std::vector<const ItemTemplate*>& dishes = KitchenManager::instance().KitchenItemConfigs();
  for (size_t i = 0; i < dishes.size(); ++i)
    if (engine::GameObject* object = RowAt(*content, *row, static_cast<int>(i)))
      if (auto* clone = object->GetComponent<CookBookClone>()) clone->Init(*dishes[i], this);
  HideRowsFrom(*content, static_cast<int>(dishes.size()));
  // Pressing the first row chooses a dish at opening; a locked one ignores the press and leaves
  // the choice as it was.
  if (engine::GameObject* first = content->GetChild(0))
    if (auto* clone = first->GetComponent<CookBookClone>(); clone && first->activeSelf()) clone->Press();
}

void UIKitchenPanel::FlushInfo(const ItemTemplate& config, bool isClearCur) {
  // ToBegin passes false, so the chosen row keeps its mark while the ingredients are counted
  // again.
  if (isClearCur)
    if (engine::GameObject* content = FindControl(kBookContent))
      for (int i = 0; i < content->childCount(); ++i) controls::Show(content->GetChild(i), "Cur", false);
  // Only the address is kept, so the template must outlive its use as the choice.
  ChooseCookBookConfig = &config;
  controls::SetText(&gameObject(), ui_paths::UIKitchenPanel::Offset::Text_des, Localization::Get(std::to_string(config.item_des)));
  FlushNeedItems();
}

void UIKitchenPanel::FlushNeedItems() {
  engine::GameObject* content = FindControl(kNeedContent);
  engine::GameObject* row = FindControl(kNeedRow);
  needItemlist = GameCommon::StringToList_comma(ChooseCookBookConfig ? ChooseCookBookConfig->kitchenNeedItem : "");
  // Starts true and is turned off by an ingredient that is short, so a dish needing nothing can be
  // cooked.
  isEnoughToGo = true;
  if (!content || !row) return;
  int shown = 0;
  for (const std::string& pair : needItemlist) {
    const std::vector<std::string> parts = GameCommon::StringToList_colon(pair);
    // A pair without both id and amount is passed over; shown counts just the rows used, leaving
    // no gap.
    if (parts.size() < 2) continue;
    engine::GameObject* object = RowAt(*content, *row, shown++);
    if (!object) break;
    object->setName("key" + parts[0]);
    auto* clone = object->GetComponent<NeedClone>();
    if (!clone || !clone->Init(parts[0], std::atoi(parts[1].c_str()), this)) isEnoughToGo = false;
  }
  HideRowsFrom(*content, shown);
}

void UIKitchenPanel::Go() {
  if (!isEnoughToGo || !ChooseCookBookConfig) {
    UITipsPanel::Say(Localization::Get("5025"), PanelLayer::Common);
    return;
  }
  ToBegin(true);
}

void UIKitchenPanel::ToBegin(bool isCost) {
  // The choice must be set by now: Go checks it, and another caller has to do so too.
  const ItemTemplate& dish = *ChooseCookBookConfig;
  const std::string key(dish.key);
  // Queue first, pay after: when AddFood refuses, the method returns with the ingredients
  // untouched.
  if (!KitchenManager::instance().AddFood(key)) {
    UITipsPanel::Say(Localization::Get("5161"), PanelLayer::Common);
    return;
  }
  if (isCost)
    for (const std::string& pair : GameCommon::StringToList_comma(dish.kitchenNeedItem)) {
      const std::vector<std::string> parts = GameCommon::StringToList_colon(pair);
      if (parts.size() >= 2)
        ItemManager::instance().UseItem(parts[0], std::atoi(parts[1].c_str()), true, UseItemSourceType::kitchen);
    }
  // Counts the bag again after paying: with 5 held and 3 needed, the row now reads 2/3 and
  // isEnoughToGo turns false, so another Go is refused.
  FlushInfo(dish, false);
  FlushTop();
  FendrakeHelper::Track("kitchen", {3, key, ""});
  PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(ERewardVideoType::KITCHENCLREACD));
}
