/*
 * Offers a visitor kind's task or takes its items in, depending on the type in the panel data.
 * OnOpen fixes the level and splits the need and reward lists; the flush methods then fill the
 * cells and work out whether the bag holds enough, which decides the button shown. Accept only
 * adds the kind to the accepted tasks. HandIn takes the items, raises the record's experience and
 * level, and leaves the paying to the next panel: the experience panel below the top level, the
 * reward popup at it.
 */
#include "screens/temple/ui_customer_task_panel.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "screens/activities/tasks/ui_task_panel.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/temple/customer_figure.h"
#include "screens/temple/ui_customer_add_exp_panel.h"
#include "screens/temple/visitor_reward.h"
#include "simulation/activities/tasks/task_cells.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/fluid_template.h"
#include "tables/global_template.h"
#include "ui_paths/UICustomerTaskPanel.h"

namespace {

constexpr const char* kButtons[] = {"Offset/BtnGetTask", "Offset/BtnDonotGetTask", "Offset/BtnGetReward",
                                    "Offset/BtnGetRewardNotEnough"};

// A level outside the list gives an empty string, so a short table row leads to an empty cell
// rather than a read past the end.
std::string Entry(const std::vector<std::string>& list, int lv) {
  return lv >= 0 && lv < static_cast<int>(list.size()) ? list[static_cast<size_t>(lv)] : std::string();
}

// An entry that cannot be read gives a default stack; callers test its id before using it.
ItemData Stack(const std::string& entry) { return task_cells::ItemStack(entry, ':').value_or(ItemData()); }

std::string KindName(const FluidTemplate& kind) { return Localization::Get(std::to_string(kind.name)); }

}  // namespace

// Both ends of a hand-in meet here: HandIn calls it directly at the top level, and the experience
// panel calls it when the player closes that panel.
void OpenVisitorTaskReward(const ItemData& reward) {
  auto popup = std::make_shared<UIRewardInfoPanelData>();
  popup->itemDatas = {reward};
  popup->isShowAdBtn = true;
  popup->multipleFromAD = 2;
  popup->sourceType = GetItemSourceType::customerTask;
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(popup), true);
}

void UICustomerTaskPanel::OnSetup() {
  // Refusing is the same as closing: nothing is recorded.
  CloseOnTap(ui_paths::UICustomerTaskPanel::Offset::BtnClose, ui_paths::UICustomerTaskPanel::Offset::BtnDonotGetTask);
  if (auto* accept = Control<engine::Button>(ui_paths::UICustomerTaskPanel::Offset::BtnGetTask)) accept->onClick.AddListener([this] { Accept(); });
  if (auto* handIn = Control<engine::Button>(ui_paths::UICustomerTaskPanel::Offset::BtnGetReward)) handIn->onClick.AddListener([this] { HandIn(); });
}

void UICustomerTaskPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const FluidTemplate* kind = FluidTemplate::Tem(data().CustomerId);
  if (!kind) {
    engine::Log::Error("UICustomerTaskPanel: no visitor kind " + data().CustomerId);
    Close();
    return;
  }
  customer_figure::Show(FindControl(ui_paths::UICustomerTaskPanel::Offset::Model), *kind);
  // The level is fixed here and used again by HandIn, so the items taken and the reward given are
  // those the panel showed. It must be set, along with the two lists, before the flush calls.
  customerLv = TaskManager::LevelIndex(TaskManager::instance().GetLv_CT(data().CustomerId));
  taskNeed = task_cells::Split(kind->taskNeed, ',');
  taskReward = task_cells::Split(kind->taskReward, ',');
  // Also sets isEnough, which the button choice further down relies on.
  FlushNeedItems();
  FlushRewardItems();
  if (auto* title = Control<engine::Text>(ui_paths::UICustomerTaskPanel::Offset::Title::Text_Title))
    title->setText(Localization::Format(Localization::Get("5195"), {KindName(*kind)}));
  if (auto* talk = Control<engine::Text>(ui_paths::UICustomerTaskPanel::Offset::Text_talk))
    talk->setText(Localization::Get(Entry(task_cells::Split(kind->talkTask, ','), customerLv)));
  // Everything is switched off first, so buttons left on by an earlier opening in the other mode
  // do not remain.
  for (const char* path : kButtons)
    if (engine::GameObject* button = FindControl(path)) button->SetActive(false);
  // Any type other than a hand-in is treated as an offer.
  const bool offer = data().Type != UICustomerTaskPanelData::kHandIn;
  const auto show = [this](const char* path) {
    if (engine::GameObject* button = FindControl(path)) button->SetActive(true);
  };
  if (offer) {
    show("Offset/BtnDonotGetTask");
    show("Offset/BtnGetTask");
  } else {
    // With too few items a different button appears, one that OnSetup gives no action.
    show(isEnough ? "Offset/BtnGetReward" : "Offset/BtnGetRewardNotEnough");
  }
}

// Shows one stack by passing a list of one to the shared list filler. An entry without a readable
// item returns early and leaves the holder as it was.
void UICustomerTaskPanel::FillCell(const char* content, const std::string& entry) {
  engine::GameObject* holder = FindControl(content);
  engine::GameObject* cellTemplate = FindControl(ui_paths::UICustomerTaskPanel::Offset::ItemCell);
  const ItemData stack = Stack(entry);
  if (!holder || !cellTemplate || !stack.id) return;
  FillList(*holder, *cellTemplate, std::vector<ItemData>{stack}, [](const ItemData& item) { return item.id.value_or(""); },
           [this](engine::GameObject& cell, const ItemData& item) {
             if (auto* shown = cell.GetComponent<ItemClone>()) shown->Init(item, this);
           });
}

void UICustomerTaskPanel::FlushNeedItems() {
  const std::string entry = Entry(taskNeed, customerLv);
  FillCell("Offset/ContentNeed", entry);
  const ItemData need = Stack(entry);
  // A missing need counts as not enough, so a broken table row cannot be handed in for free.
  // Needing 3 with 2 in the bag is false, with 3 it is true.
  isEnough = need.id && ItemManager::instance().GetItemNum(*need.id) >= need.num;
}

void UICustomerTaskPanel::FlushRewardItems() { FillCell("Offset/ContentGet", Entry(taskReward, customerLv)); }

void UICustomerTaskPanel::Accept() {
  // Copied before Close, because the key is still needed afterwards.
  const std::string kind = data().CustomerId;
  Close();
  std::vector<std::string>& accepted = TaskManager::instance().CurCustomerIds_Task();
  // The list is a reference into the task manager, so this changes it in place. The search keeps a
  // kind accepted twice from being listed twice.
  if (std::find(accepted.begin(), accepted.end(), kind) == accepted.end()) accepted.push_back(kind);
  if (const FluidTemplate* row = FluidTemplate::Tem(kind))
    UITipsPanel::Say(Localization::Format(Localization::Get("8166"), {KindName(*row)}));
  // Runs after the list has changed, so the check sees the new task.
  TaskManager::instance().CheckRed();
}

void UICustomerTaskPanel::HandIn() {
  const std::string kind = data().CustomerId;
  const FluidTemplate* row = FluidTemplate::Tem(kind);
  const ItemData need = Stack(Entry(taskNeed, customerLv));
  // Both checks come before any item is taken; after UseItem succeeds the hand-in runs through to
  // the end.
  if (!row || !need.id) return;
  // The items must still be there: the button was drawn when the panel opened.
  if (!ItemManager::instance().UseItem(*need.id, need.num, true, UseItemSourceType::customerTask)) return;
  const ItemData reward = Stack(Entry(taskReward, customerLv));
  TaskManager& tasks = TaskManager::instance();
  CustomerTaskData& record = tasks.GetCTDataById(kind);
  const int lv = TaskManager::LevelIndex(record.lv);
  if (lv < TaskManager::CustomerMaxLv) {
    // Without this table row the visit brings 0 experience, but the reward is still paid.
    const GlobalTemplate* gain = GlobalTemplate::Tem("customerTaskGetExp");
    auto shown = std::make_shared<UICustomerAddExpPanelData>();
    shown->lv = lv;
    // The old experience and level are copied before the record changes, because the panel
    // animates from them toward the sum.
    shown->exp = record.exp;
    shown->addExp = gain ? static_cast<int>(gain->goobal_num) : 0;
    shown->myConfig = row;
    shown->itemData = reward;
    record.exp += shown->addExp;
    const auto threshold = task_cells::Entry(row->stageNeedExp, ',', lv);
    // A level-up starts the next level at zero; what exceeds the threshold is not carried over.
    // With 80 experience, a gain of 30 and a threshold of 100, the level rises by one and the
    // experience becomes 0. A missing threshold leaves the level alone.
    if (threshold && record.exp >= task_cells::Int(*threshold)) {
      record.lv = lv + 1;
      record.exp = 0;
    }
    PanelManager::instance().Open<UICustomerAddExpPanel>(PanelLayer::Common, std::move(shown), false);
  } else {
    OpenVisitorTaskReward(reward);
  }
  Close();
  PanelManager::instance().Close<UITaskPanel>();
  std::vector<std::string>& accepted = tasks.CurCustomerIds_Task();
  // Removes the kind from the accepted tasks, including any repeated entries, so the task is no
  // longer listed as accepted.
  accepted.erase(std::remove(accepted.begin(), accepted.end(), kind), accepted.end());
  // A level-up may have made a gift claimable, so the book's red dot is refreshed once the record
  // is final.
  EventMgr::Notify(EventUtil::onFlushBookRed);
}
