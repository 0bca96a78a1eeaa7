/*
 * Shows the items of one reward and pays them, multiplied according to the button pressed. The
 * data step remembers the very object this instance was built with, and an opening that brings a
 * different reward queues it instead of showing it. The plain button claims at once, the video
 * buttons only after the video was earned, and both ways end in Claim, which pays, animates,
 * reports, closes and then opens the oldest waiting reward. The queue is static, so it outlives
 * each popup.
 */
#include "screens/frame/reward/ui_reward_info_panel.h"

#include "engine/ui/button.h"
#include "frame/items/item_manager.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "ui_paths/UIRewardInfoPanel.h"

namespace {
constexpr auto kContent = ui_paths::UIRewardInfoPanel::Offset::Content;
constexpr auto kRow = ui_paths::UIRewardInfoPanel::Offset::Item;
constexpr auto kDouble = ui_paths::UIRewardInfoPanel::Offset::Btns::BtnAD;
constexpr auto kTriple = ui_paths::UIRewardInfoPanel::Offset::Btns::BtnADThree;
}  // namespace

ERewardVideoType UIRewardInfoPanel::VideoKind(GetItemSourceType source) {
  switch (source) {
    case GetItemSourceType::farm: return ERewardVideoType::FARMEND;
    case GetItemSourceType::studio: return ERewardVideoType::WORKBENCHEND;
    case GetItemSourceType::kitchen: return ERewardVideoType::KITCHENEND;
    default: return ERewardVideoType::TASKDOUBLE;
  }
}

void UIRewardInfoPanel::AcceptData(std::shared_ptr<PanelData> data) {
  StoreData(data);
  // This keeps the pointer exactly as it was handed in, even when StoreData replaced it with empty
  // data of its own, because OnOpen compares pointers.
  shown_ = std::move(data);
}

void UIRewardInfoPanel::OnSetup() {
  if (auto* ok = Control<engine::Button>(ui_paths::UIRewardInfoPanel::Offset::Btns::BtnOK)) ok->onClick.AddListener([this] { Claim(1); });
  if (auto* twice = Control<engine::Button>(kDouble))
    twice->onClick.AddListener([this] { WatchVideo(VideoKind(data().sourceType), 2); });
  if (auto* thrice = Control<engine::Button>(kTriple))
    thrice->onClick.AddListener([this] { WatchVideo(ERewardVideoType::KITCHENEND, 3); });
  // The row is only the pattern that FillRows hands to the list, so it is not shown itself.
  if (engine::GameObject* row = FindControl(kRow)) row->SetActive(false);
}

void UIRewardInfoPanel::OnOpen(const std::shared_ptr<PanelData>& given) {
  // At the first opening the pointer equals shown_ and the reward is drawn. Later, another reward
  // is queued, while the same object, or null from Reopen, falls through and draws the current one
  // again.
  if (auto reward = std::dynamic_pointer_cast<UIRewardInfoPanelData>(given); reward && given != shown_) {
    waiting_.push_back(std::move(reward));
    return;
  }
  FillRows();
  const UIRewardInfoPanelData& reward = data();
  // At most one video button shows: with multipleFromAD 3 only the triple one, and with
  // isShowAdBtn false neither.
  if (engine::GameObject* twice = FindControl(kDouble))
    twice->SetActive(reward.isShowAdBtn && reward.multipleFromAD == 2);
  if (engine::GameObject* thrice = FindControl(kTriple))
    thrice->SetActive(reward.isShowAdBtn && reward.multipleFromAD == 3);
  if (reward.isShowAdBtn)
    PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(VideoKind(reward.sourceType)));
}

void UIRewardInfoPanel::FillRows() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  FillList(*content, *row, data().itemDatas, [](const ItemData& item) { return item.id.value_or(""); },
           [this](engine::GameObject& cell, const ItemData& item) {
             if (auto* clone = cell.GetComponent<ItemClone>()) clone->Init(item, this);
           });
}

void UIRewardInfoPanel::WatchVideo(ERewardVideoType kind, int multiple) {
  // The popup may be gone by the time the video ends, so the callback holds a handle instead of
  // this; if the handle then gives null, nothing is claimed.
  const auto self = handle<UIRewardInfoPanel>();
  AdsManager::ShowRewardedVideo(kind, nullptr, [self, multiple](bool earned) {
    if (UIRewardInfoPanel* panel = self.get(); panel && earned) panel->Claim(multiple);
  });
}

void UIRewardInfoPanel::Claim(int multiple) {
  if (claimed_) return;  // a second tap in the same frame
  claimed_ = true;
  const UIRewardInfoPanelData& reward = data();
  // A stack of 4 claimed after a triple video adds 12.
  for (const ItemData& item : reward.itemDatas)
    ItemManager::instance().AddItem(item.id.value_or(""), multiple * item.num, true, reward.sourceType);
  // The animation needs the rows and the report needs the data, so both come before Close.
  if (engine::GameObject* content = FindControl(kContent))
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* clone = content->GetChild(i)->GetComponent<ItemClone>()) clone->ShowGotAnimation();
  Report(multiple);
  Close();
  // After Close only the static queue is used, not this instance. Close has also removed the entry
  // from the manager, so the Open below builds a new popup that takes the next reward as its own
  // data; were this one still registered, the reward would go back into the queue.
  if (waiting_.empty()) return;
  std::shared_ptr<UIRewardInfoPanelData> next = std::move(waiting_.front());
  waiting_.pop_front();
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(next), true);
}

void UIRewardInfoPanel::Report(int multiple) {
  const UIRewardInfoPanelData& reward = data();
  const FarmHarvestReport& farm = reward.farmHarvest;
  const StudioProductReport& studio = reward.studioProduct;
  // A reward without items, or a first item without an id, is reported with an empty text.
  const std::string firstItem = reward.itemDatas.empty() ? "" : reward.itemDatas.front().id.value_or("");
  // Farm and studio report single and double claims, the kitchen single and triple ones; other
  // combinations send nothing. The first value sent tells the two apart: 5 or 6 for the farm, 7 or
  // 8 for the studio, 6 or 7 for the kitchen.
  switch (reward.sourceType) {
    case GetItemSourceType::farm:
      if (multiple == 3) return;
      FendrakeHelper::Track("farmland", {multiple == 1 ? 5 : 6, farm.fieldId, farm.fieldLevel, farm.monkId, farm.itemId});
      return;
    case GetItemSourceType::studio:
      if (multiple == 3) return;
      FendrakeHelper::Track("studio", {multiple == 1 ? 7 : 8, studio.benchId, studio.monkId});
      return;
    case GetItemSourceType::kitchen:
      if (multiple == 2) return;
      FendrakeHelper::Track("kitchen", {multiple == 1 ? 6 : 7, firstItem, ""});
      return;
    default: return;
  }
}
