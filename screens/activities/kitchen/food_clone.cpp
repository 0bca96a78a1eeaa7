/*
 * Draws one cooking place from the kitchen queue and lets its dish be collected or hurried by a
 * video. Init turns the entry it is given into a queue position, and Update, Collect and
 * FinishByVideo look the entry up again through Dish, so no pointer into the queue outlives a
 * call. Update redraws the countdown state; Collect takes the entry out of the queue, passes the
 * dish to the reward popup and reopens the kitchen so the places are filled anew.
 */
#include "screens/activities/kitchen/food_clone.h"

#include <memory>
#include <string>

#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/kitchen/ui_kitchen_add_site_panel.h"
#include "screens/activities/kitchen/ui_kitchen_panel.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "tables/item_template.h"
#include "ui_paths/FoodClone.h"

void FoodClone::Init(bool isWork, bool isUnlock, bool isHide, MakeFoodData* data, UIKitchenPanel* panel) {
  using namespace activity_parts;
  using namespace controls;
  panel_ = panel;
  place_ = -1;
  hasDish_ = isWork && data;
  // Pointer distance gives the index, so data must point into FoodList() itself, not at a copy: an
  // entry at &queue[2] gives place_ 2.
  if (hasDish_) place_ = static_cast<int>(data - KitchenManager::instance().FoodList().data());
  engine::GameObject* row = &gameObject();
  row->SetActive(!isHide);
  Show(row, ui_paths::FoodClone::InfoBg, hasDish_);
  Show(row, ui_paths::FoodClone::Unlock, !isUnlock);
  Show(row, ui_paths::FoodClone::Icon, hasDish_);
  if (hasDish_)
    if (const ItemTemplate* dish = ItemTemplate::Tem(data->itemId.value_or(""))) SetIcon(row, ui_paths::FoodClone::Icon, dish->icon);
  OnTap(row, ui_paths::FoodClone::Unlock, [] {
    PanelManager::instance().Open<UIKitchenAddSitePanel>(PanelLayer::Common, std::make_shared<UIKitchenAddSitePanelData>());
  });
  OnTap(row, ui_paths::FoodClone::BtnGet, [this] { Collect(); });
  OnTap(row, ui_paths::FoodClone::BtnAD, [this] { FinishByVideo(); });
  // Hidden up front because Update returns early for a place without a dish and would leave them
  // as they were.
  for (const char* part : {"BtnGet", "BtnAD", "InfoBg/Text_Time", "InfoBg/Text_Ok", "InfoBg/Text_Wait"})
    Show(row, part, false);
  Update();
}

MakeFoodData* FoodClone::Dish() const {
  std::vector<MakeFoodData>& queue = KitchenManager::instance().FoodList();
  // The queue can shrink after Init, so a position past its end yields null instead of a stale
  // entry.
  if (!hasDish_ || place_ < 0 || static_cast<size_t>(place_) >= queue.size()) return nullptr;
  return &queue[static_cast<size_t>(place_)];
}

void FoodClone::Update() {
  using namespace activity_parts;
  using namespace controls;
  const MakeFoodData* dish = Dish();
  if (!dish) return;
  engine::GameObject* row = &gameObject();
  const bool done = dish->curCountdown <= 0;
  const bool cooking = !done && !dish->isWait;
  Show(row, ui_paths::FoodClone::InfoBg::Text_Time, cooking);
  if (cooking) SetText(row, ui_paths::FoodClone::InfoBg::Text_Time, GameCommon::TransTimeSecondIntToString(dish->curCountdown, true));
  Show(row, ui_paths::FoodClone::InfoBg::Text_Ok, done);
  Show(row, ui_paths::FoodClone::InfoBg::Text_Wait, dish->isWait);
  // Collecting is offered only for a done dish, the video only for one not done.
  Show(row, ui_paths::FoodClone::BtnGet, done);
  Show(row, ui_paths::FoodClone::BtnAD, !done);
}

void FoodClone::Collect() {
  MakeFoodData* dish = Dish();
  if (!dish || dish->curCountdown > 0) return;
  auto reward = std::make_shared<UIRewardInfoPanelData>();
  reward->itemDatas.push_back(ItemData(dish->itemId.value_or(""), 1));
  reward->isShowAdBtn = true;
  reward->multipleFromAD = 3;
  reward->sourceType = GetItemSourceType::kitchen;
  std::vector<MakeFoodData>& queue = KitchenManager::instance().FoodList();
  // Erasing moves later entries down, so place_ may now point at the next dish; hasDish_ is
  // cleared below to keep Update off it until the next Init.
  queue.erase(queue.begin() + place_);
  hasDish_ = false;
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(reward), true);
  PanelManager::instance().Reopen<UIKitchenPanel>();
  EventMgr::Notify(EventUtil::onFlushRoomHud);
}

void FoodClone::FinishByVideo() {
  const MakeFoodData* dish = Dish();
  if (!dish || dish->curCountdown <= 0) return;
  // The callback keeps copies of the position and id rather than this or an entry pointer, since
  // the row may be refilled or the queue changed by the time it runs.
  const int place = place_;
  const std::string itemId = dish->itemId.value_or("");
  AdsManager::ShowRewardedVideo(ERewardVideoType::KITCHENCLREACD, nullptr, [place, itemId](bool earned) {
    if (!earned) return;
    std::vector<MakeFoodData>& queue = KitchenManager::instance().FoodList();
    if (place < 0 || static_cast<size_t>(place) >= queue.size()) return;
    MakeFoodData& entry = queue[static_cast<size_t>(place)];
    if (entry.itemId != itemId || entry.curCountdown <= 0) return;  // the queue moved on while the video played
    // Still above zero, so Collect refuses the dish until the countdown has run out.
    entry.curCountdown = 0.01f;
    FendrakeHelper::Track("kitchen", {4, itemId, ""});
  });
}
