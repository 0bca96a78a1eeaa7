/*
 * Runs the task screen: three tabs with a page each, for achievements, daily tasks and visitor
 * tasks. OnOpen refreshes the day's data first, then settles whether the visitor tab is available,
 * then draws the top bar and the lists. Each list is filled from a template object, and FillRow
 * ties a row's button to Claim with that row's key. A claim is first recorded by the task manager,
 * then handed to the reward popup, and last shown on the row, the tab dot and, for some dailies,
 * the top bar. The lists themselves are not sorted again after a claim.
 */
#include "screens/activities/tasks/ui_task_panel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/tasks/ct_clone.h"
#include "screens/activities/tasks/task_row_view.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/global_template.h"
#include "ui_paths/UITaskPanel.h"
#include "screens/frame/controls.h"

namespace {

constexpr auto kStrip = ui_paths::UITaskPanel::Offset::ToggleGroup;
// Tabs and pages are paired by index: the listener of kTabs[i] shows kPages[i], so both arrays
// must keep the same order and length as the loops that run to 3.
constexpr const char* kTabs[] = {"Offset/ToggleGroup/Toggle1", "Offset/ToggleGroup/Toggle2", "Offset/ToggleGroup/Toggle3"};
constexpr const char* kPages[] = {"Offset/Page1", "Offset/Page2", "Offset/Page3"};
constexpr auto kContent1 = ui_paths::UITaskPanel::Offset::Page1::Scroll::Viewport::Content1;
constexpr auto kContent2 = ui_paths::UITaskPanel::Offset::Page2::Scroll::Viewport::Content2;
constexpr auto kContent3 = ui_paths::UITaskPanel::Offset::Page3::Scroll::Viewport::Content3;

// A missing row reads as 0, which as a star threshold is met by any count from zero up.
float Global(const char* key) {
  const GlobalTemplate* row = GlobalTemplate::Tem(key);
  return row ? row->goobal_num : 0;
}

// An absent list counts as nothing claimed yet.
bool Claimed(const std::string& key) {
  const List<std::string>& done = UserDataManager::instance().CurTasks_complete();
  return done && std::find(done->begin(), done->end(), key) != done->end();
}

void Report(const std::string& key, int action) {
  FendrakeHelper::Track("task", {key, action, UserDataManager::instance().CumulativeTime()});
}

// Nothing on this screen adds the item to the bag; the popup receives the stack together with the
// source to book it under.
void OpenReward(const ItemData& reward, GetItemSourceType source) {
  auto popup = std::make_shared<UIRewardInfoPanelData>();
  popup->itemDatas = {reward};
  popup->isShowAdBtn = true;
  popup->multipleFromAD = 2;
  popup->sourceType = source;
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(popup), true);
}

}  // namespace

void UITaskPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UITaskPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
  for (int page = 0; page < 3; ++page)
    if (auto* tab = Control<engine::Toggle>(kTabs[page]))
      tab->onValueChanged.AddListener([this, page](bool on) {
        // The toggle also reports being switched off, and reacting to that would bring back the
        // page just left.
        if (on) ShowPage(page);
      });
  if (auto* top = Control<engine::Button>(ui_paths::UITaskPanel::Offset::Page2::DailyTop::BtnGet))
    top->onClick.AddListener([this] { ClaimDailyTop(); });
}

void UITaskPanel::ShowPage(int page) {
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* shown = FindControl(kPages[i])) shown->SetActive(i == page);
}

void UITaskPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  UserDataManager& store = UserDataManager::instance();
  // This has to come before the drawing below, which reads the daily count and the current tasks;
  // otherwise the screen could show the state from before the refresh.
  store.RefreshDaliyInfo();
  TaskManager::instance().CheckRed();
  // Reaching the threshold exactly is enough: with a threshold of 100, 100 stars show the tab and
  // 99 hide it.
  const bool visitorTab = Global("customerTaskNeedStar") <= static_cast<float>(store.Star());
  if (engine::GameObject* tab = FindControl(kTabs[2])) tab->SetActive(visitorTab);
  if (auto* strip = Control<engine::RectTransform>(kStrip)) {
    engine::Vector2 at = strip->anchoredPosition();
    // The position is set in both cases, as the strip may still be shifted from an earlier
    // opening.
    at.x = visitorTab ? kStripShiftWithVisitorTab : 0;
    strip->setAnchoredPosition(at);
  }
  // If the visitor tab is hidden while still selected, the first tab is selected instead, so the
  // screen does not stay on a page whose tab is gone.
  if (!visitorTab)
    if (auto* visitors = Control<engine::Toggle>(kTabs[2]); visitors && visitors->isOn())
      if (auto* first = Control<engine::Toggle>(kTabs[0])) first->setIsOn(true);
  FlushDailyTop();
  FlushContent(TaskType::achievement);
  FlushContent(TaskType::daily);
  if (visitorTab) FlushContent_CT();
}

void UITaskPanel::OnHide() { TaskManager::instance().CheckRed(); }

void UITaskPanel::OnClose() { TaskManager::instance().CheckRed(); }

void UITaskPanel::FlushDailyTop() {
  using top = struct ui_paths::UITaskPanel::Offset::Page2::DailyTop;
  const TaskTemplate* config = TaskTemplate::Tem(TaskManager::kDailyAllKey);
  if (!config) return;
  const ItemData reward = RewardOfTask(*config);
  ShowItemIcon(FindControl(top::Icon), reward.id.value_or(""));
  controls::SetText(gameObject(), top::Num, std::to_string(reward.num));
  const int done = UserDataManager::instance().Daily_taskNum();
  // The top bar counts claimed dailies rather than a task's own progress: 3 against a target of 5
  // fills 0.6.
  const TaskProgressView view = ViewOfCount(static_cast<float>(done), config->execute_value);
  const bool claimed = Claimed(TaskManager::kDailyAllKey);
  if (auto* bar = Control<engine::Image>(top::Slider::LevelSlider)) bar->setFillAmount(view.fill);
  // The button needs the target reached and the reward unclaimed, so after a claim Done takes its
  // place on the next redraw.
  controls::Show(gameObject(), top::BtnGet, view.complete && !claimed);
  controls::Show(gameObject(), top::Done, claimed);
  controls::Show(gameObject(), top::Doing, !view.complete);
}

void UITaskPanel::ClaimDailyTop() {
  const TaskTemplate* config = TaskTemplate::Tem(TaskManager::kDailyAllKey);
  if (!config || UserDataManager::instance().Daily_taskNum() < config->execute_value) return;
  // The claim is recorded before the popup opens, and a refusal ends here with no popup and no
  // report.
  if (!TaskManager::instance().TaskGetReward(TaskManager::kDailyAllKey, false)) return;
  OpenReward(RewardOfTask(*config), GetItemSourceType::dailyTask);
  controls::Show(gameObject(), ui_paths::UITaskPanel::Offset::Page2::DailyTop::BtnGet, false);
  Report(TaskManager::kDailyAllKey, 4);
}

// Order of the rows: unclaimed before claimed, and within each group the nearest to completion
// first. The first child of the list serves as the row template, so a list without children cannot
// be drawn and is left alone.
void UITaskPanel::FlushContent(TaskType kind) {
  engine::GameObject* content = FindControl(kind == TaskType::achievement ? kContent1 : kContent2);
  if (!content || content->childCount() == 0) return;
  // Hiding everything first keeps rows of an earlier, longer list from showing below the new ones.
  for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->SetActive(false);
  const engine::GameObject& rowTemplate = *content->GetChild(0);

  TaskManager& tasks = TaskManager::instance();
  std::vector<std::string> keys = tasks.GetCurTasksByType(kind);
  // The ratio is not capped, so 12 of 10 (1.2) sorts above 10 of 10 (1.0). Without a positive
  // target the bare progress is used, which avoids dividing by zero, and a key with no table row
  // counts as 0.
  const auto ratio = [&tasks](const std::string& key) {
    const TaskTemplate* row = TaskTemplate::Tem(key);
    if (!row) return 0.0f;
    const float progress = tasks.GetProgress(*row);
    return row->execute_value > 0 ? progress / static_cast<float>(row->execute_value) : progress;
  };
  std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) { return ratio(a) > ratio(b); });
  // This runs after the sort and is stable, so the order by ratio survives inside both groups.
  // Swapping the two steps would mix claimed rows back in among the open ones.
  std::stable_partition(keys.begin(), keys.end(), [](const std::string& key) { return !Claimed(key); });
  FlushRed(kind);

  std::vector<const TaskTemplate*> drawn;
  for (const std::string& key : keys) {
    // The all-dailies task has the top bar to itself and gets no row here.
    if (key.empty() || key == TaskManager::kDailyAllKey) continue;
    if (const TaskTemplate* row = TaskTemplate::Tem(key)) drawn.push_back(row);
  }
  FillList(*content, rowTemplate, drawn, [](const TaskTemplate* row) { return std::string(row->key); },
           [this, kind](engine::GameObject& row, const TaskTemplate* config) { FillRow(row, *config, kind); });
}

// Works from the task manager's current list, not from the drawn rows, so it can run after a claim
// without the list being redrawn. One complete, unclaimed task is enough to light the dot.
void UITaskPanel::FlushRed(TaskType kind) {
  TaskManager& tasks = TaskManager::instance();
  bool red = false;
  for (const std::string& key : tasks.GetCurTasksByType(kind)) {
    const TaskTemplate* row = TaskTemplate::Tem(key);
    if (row && !Claimed(key) && tasks.IsComplete(*row)) red = true;
  }
  if (engine::GameObject* dot = FindControl(kind == TaskType::achievement ? "Offset/ToggleGroup/Toggle1/RedToggle1"
                                                                          : "Offset/ToggleGroup/Toggle2/RedToggle2"))
    dot->SetActive(red);
}

// The two kinds use different row templates: an achievement has a name and a Done mark, while a
// daily has its reward's icon and count and the marks BtnDoing and BtnDone.
void UITaskPanel::FillRow(engine::GameObject& row, const TaskTemplate& config, TaskType kind) {
  const std::string key(config.key);
  const TaskProgressView view = ViewOfTask(config);
  const ItemData reward = RewardOfTask(config);
  controls::SetText(&row, "Slider/Num", view.label);
  if (auto* bar = controls::GetComputed<engine::Image>(row, "Slider/LevelSlider")) bar->setFillAmount(view.fill);
  controls::SetText(&row, "Des", TaskManager::GetTaskDes(config));
  if (kind == TaskType::achievement) {
    controls::SetText(&row, "Name", Localization::Get(std::to_string(config.Name)));
    controls::Show(&row, "Done", Claimed(key));
  } else {
    ShowItemIcon(row.Find("IconBg/Icon"), reward.id.value_or(""));
    controls::SetText(&row, "IconBg/NumBg/Num", std::to_string(reward.num));
    controls::Show(&row, "BtnDoing", true);
    controls::Show(&row, "BtnDone", Claimed(key));
  }
  controls::Show(&row, "BtnGet", view.complete);
  if (engine::GameObject* get = row.Find("BtnGet"))
    if (auto* button = get->GetComponent<engine::Button>()) {
      // A row object that is filled again would otherwise keep the listener of its former key, and
      // one tap would claim both tasks. Claim also turns the button off, so it has to be turned on
      // again here.
      button->onClick.RemoveAllListeners();
      button->setInteractable(true);
      // The key is copied into the listener, but the row is held by reference and must outlive it.
      if (view.complete) button->onClick.AddListener([this, &row, key, kind] { Claim(row, key, kind); });
    }
}

void UITaskPanel::Claim(engine::GameObject& row, const std::string& key, TaskType kind) {
  const TaskTemplate* config = TaskTemplate::Tem(key);
  // Nothing on the row changes unless the task manager accepts the claim.
  if (!config || !TaskManager::instance().TaskGetReward(key, false)) return;
  // Turned off at once, so a second tap on the same row does not start another claim.
  if (engine::GameObject* get = row.Find("BtnGet"))
    if (auto* button = get->GetComponent<engine::Button>()) button->setInteractable(false);
  OpenReward(RewardOfTask(*config),
             kind == TaskType::achievement ? GetItemSourceType::achievement : GetItemSourceType::dailyTask);
  Report(key, 4);
  if (kind == TaskType::achievement) {
    controls::Show(&row, "Done", true);
    FlushRed(TaskType::achievement);
    return;
  }
  // Only dailies with a positive active value count towards the top bar. The count is stored
  // before the redraw, because FlushDailyTop reads it back: going from 4 to 5 with a target of 5
  // brings up the top bar's button.
  if (config->active > 0) {
    UserDataManager& store = UserDataManager::instance();
    store.SetDaily_taskNum(store.Daily_taskNum() + 1);
    FlushDailyTop();
  }
  controls::Show(&row, "BtnDone", true);
  FlushRed(TaskType::daily);
}

// Unlike the other two lists, this one takes its row template from an object outside the list, so
// an empty list can still be filled. Its dot relies on the task manager's own check.
void UITaskPanel::FlushContent_CT() {
  engine::GameObject* content = FindControl(kContent3);
  engine::GameObject* clone = FindControl(ui_paths::UITaskPanel::Offset::Clone);
  if (!content || !clone) return;
  for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->SetActive(false);
  TaskManager& tasks = TaskManager::instance();
  const std::vector<std::string> kinds = tasks.CurCustomerIds_Task();
  FillList(*content, *clone, kinds, [](const std::string& kind) { return kind; },
           [this, &tasks](engine::GameObject& row, const std::string& kind) {
             if (auto* ct = row.GetComponent<CTClone>()) ct->Init(kind, tasks.GetLv_CT(kind), this);
           });
  if (engine::GameObject* dot = FindControl(ui_paths::UITaskPanel::Offset::ToggleGroup::Toggle3::RedToggle3))
    dot->SetActive(tasks.CheckCustomerTaskRed());
}

void UITaskPanel::RegisterHarnessDump() {
  engine::Harness::AddDump("tasks", [] {
    // With the screen not found, only "open": false is returned. The strip's position is added
    // only if the strip exists, so a reader must allow for its absence.
    nlohmann::json out = {{"open", false}};
    UITaskPanel* screen = PanelManager::instance().Get<UITaskPanel>();
    if (!screen) return out;
    out["open"] = true;
    engine::GameObject* tab = screen->FindControl(kTabs[2]);
    out["visitorTab"] = tab && tab->activeSelf();
    if (auto* strip = screen->Control<engine::RectTransform>(kStrip)) out["stripX"] = strip->anchoredPosition().x;
    return out;
  });
}
