/*
 * Shows one visitor kind's level, experience and gifts from its save record, and pays out a gift
 * when its button is tapped. OnOpen draws the whole panel and hands the level and the taken flags
 * to InitGiftChild, which sets up one gift and wires its button to ClaimGift. ClaimGift reads the
 * record again, opens the reward popup, stores the flag and then runs OnOpen once more, so drawing
 * has to stay repeatable. The visitor list, if the panel manager has it, is refilled after a claim
 * as well.
 */
#include "screens/temple/ui_customer_info_panel.h"

#include <fmt/format.h>

#include <vector>

#include "engine/params.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/temple/ui_customer_list_panel.h"
#include "simulation/activities/tasks/task_cells.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/fluid_template.h"
#include "ui_paths/UICustomerInfoPanel.h"
#include "screens/frame/controls.h"

namespace {

// Brings the saved flags to exactly four entries, with false for those not stored, so callers can
// index any gift from 0 to 3. It works on a copy; the record changes only when ClaimGift writes
// the list back.
std::vector<bool> Taken(const CustomerTaskData& record) {
  std::vector<bool> taken = record.gotRewardInfos.value_or(std::vector<bool>{});
  taken.resize(UICustomerInfoPanel::kGifts, false);
  return taken;
}

}  // namespace

void UICustomerInfoPanel::Configure(const engine::Params& params) {
  PanelOf::Configure(params);
  badges_.Configure(params);
}

void UICustomerInfoPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UICustomerInfoPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
}

void UICustomerInfoPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const FluidTemplate* kind = data().myConfig;
  if (!kind) {
    engine::Log::Error("UICustomerInfoPanel: opened without a visitor kind");
    Close();
    return;
  }
  const std::string key(kind->key);
  customer_figure::Show(FindControl(ui_paths::UICustomerInfoPanel::Offset::Model), *kind);
  if (auto* name = Control<engine::Text>(ui_paths::UICustomerInfoPanel::Offset::Text_Name)) name->setText(Localization::Get(std::to_string(kind->name)));
  if (auto* des = Control<engine::Text>(ui_paths::UICustomerInfoPanel::Offset::Text_Des)) des->setText(Localization::Get(kind->des));
  TaskManager& tasks = TaskManager::instance();
  if (auto* buff = Control<engine::Text>(ui_paths::UICustomerInfoPanel::Offset::Text_buff))
    buff->setText(Localization::Format(Localization::Get("5203"), {fmt::format("{:g}", tasks.GetGainByCustomerId(key))}));
  const CustomerTaskData& record = tasks.GetCTDataById(key);
  const int lv = TaskManager::LevelIndex(record.lv);
  auto* bar = Control<engine::Image>(ui_paths::UICustomerInfoPanel::Offset::Slider::LevelSlider);
  auto* exp = Control<engine::Text>(ui_paths::UICustomerInfoPanel::Offset::Text_Exp);
  // Below the top level the bar measures progress to the next one; at the top there is no next
  // threshold, so the bar is full and a fixed text replaces the count.
  if (lv < TaskManager::CustomerMaxLv) {
    const auto threshold = task_cells::Entry(kind->stageNeedExp, ',', lv);
    const int need = threshold ? task_cells::Int(*threshold) : 0;
    // A missing or zero threshold shows a full bar and avoids the division.
    if (bar) bar->setFillAmount(need > 0 ? static_cast<float>(record.exp) / static_cast<float>(need) : 1);
    if (exp) exp->setText(Localization::Format("{0}/{1}", {std::to_string(record.exp), std::to_string(need)}));
  } else {
    if (bar) bar->setFillAmount(1);
    if (exp) exp->setText(Localization::Get("5222"));
  }
  if (engine::GameObject* badge = FindControl(ui_paths::UICustomerInfoPanel::Offset::CurLevel)) {
    // Level 0 has no badge to show, so the object is hidden.
    badge->SetActive(lv > 0);
    badges_.Show(badge->GetComponent<engine::Image>(), lv, true);
  }
  const std::vector<bool> taken = Taken(record);
  for (int i = 0; i < kGifts; ++i) InitGiftChild(i, lv, taken);
}

void UICustomerInfoPanel::InitGiftChild(int index, int lv, const std::vector<bool>& taken) {
  engine::GameObject* list = FindControl(ui_paths::UICustomerInfoPanel::Offset::GiftList);
  engine::GameObject* gift = list ? list->GetChild(index) : nullptr;
  if (!gift) return;
  // Gift i belongs to level i + 1: at level 2 gifts 0 and 1 are reached, while 2 and 3 still show
  // as locked.
  const bool reached = index < lv;
  const bool claimed = reached && taken[static_cast<size_t>(index)];
  // Exactly one of the three backgrounds is on: not reached, ready to claim, or claimed.
  controls::Show(gift, "Bg/notGet", !reached);
  controls::Show(gift, "Bg/canGet", reached && !claimed);
  controls::Show(gift, "Bg/got", claimed);
  controls::Show(gift, "Stage/On", reached);
  // The badge carries the gift's own level, not the kind's current one. The lit version lies in
  // the child that is switched on only when the level is reached.
  if (engine::GameObject* on = gift->Find("Stage/On")) badges_.Show(on->GetComponent<engine::Image>(), index + 1, true);
  if (engine::GameObject* stage = gift->Find("Stage")) badges_.Show(stage->GetComponent<engine::Image>(), index + 1, false);
  engine::GameObject* canGet = gift->Find("Bg/canGet");
  auto* button = canGet ? canGet->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // This runs again after each claim; without the clearing, listeners would pile up and one tap
  // would call ClaimGift several times.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this, canGet] {
    // The layout names the claim button's first child with the gift's number.
    engine::GameObject* label = canGet->GetChild(0);
    // A button without a label child gives -1, which ClaimGift turns away.
    const int number = label ? task_cells::Int(label->name()) : -1;
    ClaimGift(number);
  });
}

void UICustomerInfoPanel::ClaimGift(int number) {
  const FluidTemplate* kind = data().myConfig;
  // The method is public and the number comes from an object's name, so the range is checked
  // before it indexes the flags.
  if (!kind || number < 0 || number >= kGifts) return;
  CustomerTaskData& record = TaskManager::instance().GetCTDataById(std::string(kind->key));
  std::vector<bool> taken = Taken(record);
  // Only a gift of a level reached and not yet taken pays.
  if (number >= TaskManager::LevelIndex(record.lv) || taken[static_cast<size_t>(number)]) return;
  // The reward list has one comma-separated cell per gift. A cell that is missing or cannot be
  // read as an item stack ends the claim before the flag is set, so the gift stays unclaimed.
  const auto entry = task_cells::Entry(kind->reward, ',', number);
  const auto stack = entry ? task_cells::ItemStack(*entry, ':') : std::nullopt;
  if (!stack) return;
  auto popup = std::make_shared<UIRewardInfoPanelData>();
  popup->itemDatas = {*stack};
  popup->isShowAdBtn = false;
  popup->sourceType = GetItemSourceType::customerLevelUpReward;
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(popup), true);
  taken[static_cast<size_t>(number)] = true;
  // The full list of four flags is stored, which also creates it in a record that had none.
  record.gotRewardInfos = taken;
  EventMgr::Notify(EventUtil::onFlushBookRed);
  // Draws the panel anew from the data it already holds; the argument is not used. It must follow
  // the write above, or the gift would still show as claimable.
  OnOpen(nullptr);
  if (auto* catalogue = PanelManager::instance().Get<UICustomerListPanel>()) catalogue->FlushList();
}
