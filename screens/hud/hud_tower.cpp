/*
 * Defines the countdown widget's members for duty posts. FlushPanel picks the post's state from
 * its flags, in the order empty, finished, working, waiting to start, and shows the parts of that
 * state alone. LateUpdate follows the anchor and the running time between refreshes, and OnTap
 * offers the speed-up for a post at work.
 */
#include "screens/hud/hud_tower.h"

#include <memory>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/activity_data.h"
#include "screens/activities/ui_ad_duty_get_reward_panel.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "simulation/activities/duty/duty_manager.h"

// Numbers 1 and 2 are the towers and any other number is the temple's post, so the result is never
// null and the callers use it without a check.
template <>
DutyData* HudTower::Found() const {
  DutyManager& duty = DutyManager::instance();
  return id_ == 1 ? &duty.Tower1Data() : id_ == 2 ? &duty.Tower2Data() : &duty.Temple1Data();
}

template <>
void HudTower::FlushPanel() {
  const DutyData& post = *Found();
  gameObject().SetActive(true);
  // Starting from nothing shown keeps parts of an earlier state from staying on beside the new
  // one.
  for (const auto* part : {&doing, &ok, &beforeDoing, &red}) Show(*part, false);
  if (engine::Button* button = btn.get()) button->gameObject().SetActive(false);
  if (!post.IsHaveMonk) {
    gameObject().SetActive(false);
  } else if (post.IsDoing && post.IsSuc) {
    Show(ok, true);
  } else if (post.IsDoing) {
    Show(doing, true);
    if (engine::Button* button = btn.get()) button->gameObject().SetActive(true);
  } else {
    // A monk placed but not started: the red mark says his duty's items are at hand.
    Show(beforeDoing, true);
    // One short item is enough to clear the mark: a cost of 3 with 2 in stock gives false, and an
    // item without a stack counts as 0. A duty that costs nothing leaves it true.
    bool held = true;
    for (const ItemData& cost : DutyManager::GetInItems(post.configKey.value_or(""))) {
      const ItemData* stack = ItemManager::instance().GetItemData(cost.id.value_or(""), true);
      held = held && (stack ? stack->num : 0) >= cost.num;
    }
    Show(red, held);
  }
}

template <>
void HudTower::LateUpdate() {
  StandAtAnchor(engine::Camera::MainCamera());
  const DutyData& post = *Found();
  Show(doing, post.CountDown > 0);
  if (post.CountDown > 0) ShowTime(Localization::Get("5031"), post.CountDown);
}

template <>
void HudTower::OnTap() {
  // The state is read again at the tap, as it may have changed since the button was last drawn.
  const DutyData& post = *Found();
  if (!post.IsHaveMonk || !post.IsDoing || post.IsSuc) return;
  auto data = std::make_shared<UIADDutyGetRewardPanelData>();
  // The panel knows the temple's post as 3, whatever number the widget holds for it.
  data->towerId = id_ == 1 || id_ == 2 ? id_ : 3;
  PanelManager::instance().Open<UIADDutyGetRewardPanel>(PanelLayer::Common, std::move(data), false);
}
