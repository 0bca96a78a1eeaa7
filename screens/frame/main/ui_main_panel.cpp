/*
 * Keeps the main screen's counters, badges, quick-task bar and offer buttons in step with the save
 * and the managers. OnSetup binds the buttons and registers event handlers; from then on events
 * call the Flush and Show methods, which read the current state afresh and write it to the
 * controls. Only the invitation cooldown is drawn per frame, in Update. Delayed steps hold a
 * handle to the panel and do nothing once it is gone. OnClose takes the handlers off again.
 */
#include "screens/frame/main/ui_main_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/camera.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/numbers/unit_conversion.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "frame/tween/anim_system.h"
#include "platform/ads/remote_ad_setting.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/tasks/ui_task_info_panel.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/hud/hud_anchor.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/global_template.h"
#include "tables/task_template.h"
#include "ui_paths/UIMainPanel.h"
#include "screens/frame/controls.h"

namespace {

constexpr const char* kFeatureButtons[] = {"BtnFastTask", "BtnGrowUp", "BtnTask", "BtnBeg", "BtnBag", "BtnBook"};
constexpr const char* kFingerTimer = "outshouzhi";
constexpr float kFingerSeconds = 1;
constexpr float kPlusOneRise = 30, kPlusOneSeconds = 0.5f;
constexpr float kCoinBurstSeconds = 2;

// A missing row reads as 0, which callers must be able to bear: a zero cooldown stops Update from
// drawing, and a zero boost time adds nothing to the offer's delay.
float Global(const char* key) {
  const GlobalTemplate* row = GlobalTemplate::Tem(key);
  return row ? row->goobal_num : 0;
}

}  // namespace

void UIMainPanel::AcceptData(std::shared_ptr<PanelData> data) {
  StoreData(std::move(data));
  // Read when the data arrives and kept, because Update divides by it every frame.
  outCD_ = Global("marketing_cd");
}

// The guide counts as shown while the panel manager has its panel. Four button actions in OnSetup
// ask this first and do nothing then, so a tap cannot open another screen over the tutorial.
bool UIMainPanel::GuideShown() { return PanelManager::instance().Get("UIGameGuidePanel") != nullptr; }

void UIMainPanel::OpenScreen(const std::string& className, bool popIn) {
  const std::vector<std::string> known = PanelManager::ClassNames();
  // A name the panel manager does not know is dropped here, so its button simply does nothing.
  if (std::find(known.begin(), known.end(), className) == known.end()) return;
  PanelManager::instance().Open(className, PanelLayer::Common, nullptr, popIn);
}

void UIMainPanel::Bind(const char* button, std::function<void()> action) {
  if (auto* control = Control<engine::Button>(button)) control->onClick.AddListener(std::move(action));
}

void UIMainPanel::OnSetup() {
  // Found once and held as a handle, which saves Update a search per frame and reads as null if
  // the image goes away.
  if (auto* fill = Control<engine::Image>(ui_paths::UIMainPanel::OutNum::OutCDSlider)) outFill_ = fill->handle<engine::Image>();
  Bind("BtnSetting", [] { OpenScreen("UISettingPanel", true); });
  Bind("BtnGrowUp", [] { OpenScreen("UIGrowUpPanel", false); });
  Bind("BtnBag", [] { OpenScreen("UIBagPanel", false); });
  Bind("BtnFarm", [] { OpenScreen("UIFormPanel", false); });
  Bind("BtnBeg", [this] {
    GameMap* map = GlobalManager::instance().GameMap();
    // Without a map or its camera manager the camera stays put, but the begging badges are still
    // refreshed.
    if (CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr) cameras->TurnToRoom(10, false);
    FlushBegState();
  });
  Bind("BtnTask", [] {
    OpenScreen("UITaskPanel", false);
    FendrakeHelper::Track("task", {-1, 1, UserDataManager::instance().CumulativeTime()});
  });
  Bind("BtnFastTask", [] {
    const std::vector<std::string> quick = TaskManager::instance().GetCurTasksByType(TaskType::fast);
    if (quick.empty()) return;
    auto card = std::make_shared<UITaskInfoPanelData>();
    // Takes the first quick task, the same one FlushQuickTask draws on the bar, so the card
    // matches what the player tapped.
    card->key = quick.front();
    PanelManager::instance().Open<UITaskInfoPanel>(PanelLayer::Common, std::move(card), true);
  });
  Bind("OutNum", [] {
    if (!GuideShown()) OpenScreen("UIAddOutNumPanel", true);
  });
  Bind("BtnADPeople", [] {
    if (!GuideShown()) OpenScreen("UIADAddPeoplePanel", true);
  });
  Bind("BtnADMoney", [] {
    if (!GuideShown()) OpenScreen("UIADAddMoneyPanel", true);
  });
  Bind("BtnBook", [] {
    if (!GuideShown()) OpenScreen("UICustomerListPanel", false);
  });
  RegisterHandlers(true);
}

void UIMainPanel::OnClose() { RegisterHandlers(false); }

// One list serves both directions, so a handler added here is also removed on close. An event id
// and its method must stay the same pair in both, and the method's parameters must fit what the
// event is notified with, as in FlushOfferButton's offer and flag.
void UIMainPanel::RegisterHandlers(bool on) {
  const auto each = [on](int id, auto* self, auto method) {
    if (on)
      EventMgr::Register(id, self, method);
    else
      EventMgr::Unregister(id, self, method);
  };
  each(EventUtil::onCoinChanged, this, &UIMainPanel::FlushCounts);
  each(EventUtil::ChangeCurMarketingCount, this, &UIMainPanel::FlushCounts);
  each(EventUtil::onFlushTaskRed, this, &UIMainPanel::FlushTaskRed);
  each(EventUtil::onFlushFasttask, this, &UIMainPanel::FlushFeatureButtons);
  each(EventUtil::onGuideTianwangdian, this, &UIMainPanel::PointAtRoomOne);
  each(EventUtil::onFlushMainADBtn, this, &UIMainPanel::FlushOfferButton);
  each(EventUtil::onFlushBegState, this, &UIMainPanel::FlushBegState);
  each(EventUtil::onShowOutGuide, this, &UIMainPanel::ShowOutGuide);
  each(EventUtil::onShowOutNumAdd, this, &UIMainPanel::ShowOutNumAdd);
  each(EventUtil::onShowGetTooMuchCoin, this, &UIMainPanel::ShowGetTooMuchCoin);
  each(EventUtil::onFlushBookRed, this, &UIMainPanel::FlushBookRed);
  // Ignore is static and has no object to register with, so it cannot go through `each`.
  if (on)
    EventMgr::Register(EventUtil::onFlushFarmRed, &UIMainPanel::Ignore);
  else
    EventMgr::Unregister(EventUtil::onFlushFarmRed, &UIMainPanel::Ignore);
}

// Draws the buttons and badges only. The counters and the quick-task bar are written by
// FlushCounts and FlushQuickTask, which events bring about.
void UIMainPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  FlushFeatureButtons();
  FlushBegState();
  FlushBookRed();
  const auto self = handle<UIMainPanel>();
  Timer::DelayCallBack(kOffersFirstHidden, [self](const TimerArgs&) {
    if (UIMainPanel* panel = self.get()) {
      // Starts both offers' waiting times. Passing true means no video was watched, so the people
      // offer does not add the length of a boost.
      panel->FlushOfferButton(MoneyOffer, true);
      panel->FlushOfferButton(PeopleOffer, true);
    }
  });
}

void UIMainPanel::Update() {
  engine::Image* fill = outFill_.get();
  // A cooldown of 0 would divide by zero below.
  if (!fill || outCD_ <= 0) return;
  // The share of the cooldown still to run: with 30 in all and 12 passed, (30 - 12) / 30 = 0.6.
  // Once the passed time exceeds the total the result would be negative, so it is held at 0.
  fill->setFillAmount(std::max(0.0f, (outCD_ - UserDataManager::instance().CurMarketingCD()) / outCD_));
}

void UIMainPanel::FlushCounts() {
  UserDataManager& store = UserDataManager::instance();
  controls::SetText(gameObject(), ui_paths::UIMainPanel::Coin::Text_CoinNum, UnitConversion::ConvertString_integer(UserDataManager::instance().Coins().GetValue()));
  controls::SetText(gameObject(), ui_paths::UIMainPanel::Star::Text_StarNum, std::to_string(store.Star()));
  controls::SetText(gameObject(), ui_paths::UIMainPanel::OutNum::Text_OutNum, std::to_string(store.CurMarketingCount()) + "/" + std::to_string(kShownCap));
}

void UIMainPanel::FlushTaskRed(bool redDotOn) {
  controls::Show(gameObject(), ui_paths::UIMainPanel::BtnTask::Red, redDotOn);
  // The bar has no event of its own in RegisterHandlers; it is redrawn along with the task badge.
  FlushQuickTask();
}

// A single flag in the save shows or hides the whole list together, the quick-task bar included.
void UIMainPanel::FlushFeatureButtons() {
  const bool shown = UserDataManager::instance().IsShowFastTask();
  for (const char* button : kFeatureButtons) controls::Show(&gameObject(), button, shown);
}

// Draws the first quick task's progress. With no quick task the bar is hidden and fastTaskKey_
// keeps its last value; a task without a table row leaves the bar as it was.
void UIMainPanel::FlushQuickTask() {
  const std::vector<std::string> quick = TaskManager::instance().GetCurTasksByType(TaskType::fast);
  if (quick.empty()) return controls::Show(gameObject(), ui_paths::UIMainPanel::BtnFastTask, false);
  const TaskTemplate* row = TaskTemplate::Tem(quick.front());
  if (!row) return;
  fastTaskKey_ = std::string(row->key);
  float done = TaskManager::instance().GetNumByCondition(std::string(row->execute_condition), row->execute_id,
                                                         row->execute_id2);
  const float goal = static_cast<float>(row->execute_value);
  // The bar's first child is the mark for a reached goal, so the order of children in the template
  // matters. It is switched only when its state has to change.
  if (engine::GameObject* bar = FindControl(ui_paths::UIMainPanel::BtnFastTask))
    if (engine::GameObject* mark = bar->GetChild(0); mark && mark->activeSelf() != (done >= goal))
      mark->SetActive(done >= goal);
  // Capped after the mark is decided, for text and fill alone: 7 done of 5 reads "5 / 5" with a
  // full bar. A goal of 0 gives an empty fill instead of a division by zero.
  done = std::min(done, goal);
  controls::SetText(gameObject(), ui_paths::UIMainPanel::BtnFastTask::TextFastTask, fmt::format("{:g} / {}", done, row->execute_value));
  if (auto* fill = Control<engine::Image>(ui_paths::UIMainPanel::BtnFastTask::Bar::FastTasklSlider))
    fill->setFillAmount(goal > 0 ? done / goal : 0);
}

void UIMainPanel::FlushBegState() {
  UserDataManager& store = UserDataManager::instance();
  const auto& trips = store.BegData();
  // Lights when at least one trip is under way and its countdown has run out; a trip that is not
  // under way does not count, whatever its countdown says.
  controls::Show(gameObject(), ui_paths::UIMainPanel::BtnBeg::OK, std::any_of(trips.begin(), trips.end(),
                                     [](const ::BegData& trip) { return trip.IsDoing && trip.CountDown <= 0; }));
  controls::Show(gameObject(), ui_paths::UIMainPanel::BtnBeg::Red, store.BegNewPointRed());
}

// Lights the book's badge while an unlocked customer has a reward still to collect. Records of
// customers not unlocked, or without reward data, are passed over.
void UIMainPanel::FlushBookRed() {
  UserDataManager& store = UserDataManager::instance();
  bool waiting = false;
  for (const std::string& kind : store.UnlockCustomers())
    for (const CustomerTaskData& record : store.CustomerTaskDatas()) {
      if (record.id != kind || !record.gotRewardInfos) continue;
      const auto& taken = *record.gotRewardInfos;
      // A customer at level n has the first n rewards open. At level 3 with two entries, taken and
      // not taken, the second one lights the badge; the third is beyond the list and is not read.
      for (int i = 0; i < record.lv && i < static_cast<int>(taken.size()); ++i) waiting = waiting || !taken[static_cast<size_t>(i)];
    }
  controls::Show(gameObject(), ui_paths::UIMainPanel::BtnBook::Red, waiting);
}

// Hides an offer's button and brings it back after its wait. It serves as the handler of
// onFlushMainADBtn, which the offer panels send when they are closed or granted, and OnOpen calls
// it for the first wait.
void UIMainPanel::FlushOfferButton(int offer, bool closedWithoutVideo) {
  const char* button = offer == MoneyOffer ? "BtnADMoney" : "BtnADPeople";
  controls::Show(&gameObject(), button, false);
  float delay = static_cast<float>(offer == MoneyOffer ? RemoteAdSetting::YiWaiTime : RemoteAdSetting::XiaXiangTime);
  // After a watched video the boost runs first, and the table gives its length in minutes: a value
  // of 5 adds 300 seconds to the usual wait. The money offer has no such time, so the flag does
  // not alter its delay.
  if (offer == PeopleOffer && !closedWithoutVideo) delay += Global("addCustomerTimeAD") * 60;
  const auto self = handle<UIMainPanel>();
  // `button` points at a string literal, so it is still valid when the delayed call runs.
  Timer::DelayCallBack(delay, [self, button](const TimerArgs&) {
    if (UIMainPanel* panel = self.get()) controls::Show(&panel->gameObject(), button, true);
  });
}

void UIMainPanel::ShowOutGuide() {
  controls::Show(gameObject(), ui_paths::UIMainPanel::OutNum::shouzhi, true);
  // A finger already showing has its old timer removed, so that timer cannot hide it early and the
  // new request gets its full second.
  Timer::DestroyTimer(kFingerTimer, false);
  const auto self = handle<UIMainPanel>();
  Timer::CallBackOfIntervalTimer(kFingerSeconds, false, 1, kFingerTimer, [self](const TimerArgs&) {
    if (UIMainPanel* panel = self.get()) controls::Show(panel->gameObject(), ui_paths::UIMainPanel::OutNum::shouzhi, false);
  });
}

void UIMainPanel::ShowOutNumAdd() {
  engine::GameObject* label = FindControl(ui_paths::UIMainPanel::OutNum::Text_OutNumAdd);
  if (!label) return;
  label->SetActive(true);
  outNumAddPosTemp_ = label->transform().localPosition();
  // Copied into the callback, so the label returns to where this rise began even if the member has
  // changed since.
  const engine::Vector3 home = outNumAddPosTemp_;
  const auto self = handle<UIMainPanel>();
  AnimSystem::Move(label, home, home + engine::Vector3{0, kPlusOneRise, 0}, 0, kPlusOneSeconds, true,
                   InterpType::Default, false, RepeatType::Once, -1, nullptr, [self, home](const AnimParameter&) {
                     UIMainPanel* panel = self.get();
                     // Looked up again because the panel or the label may have gone during the
                     // half second of movement.
                     engine::GameObject* risen = panel ? panel->FindControl(ui_paths::UIMainPanel::OutNum::Text_OutNumAdd) : nullptr;
                     if (!risen) return;
                     risen->SetActive(false);
                     // Put back while hidden, so the next rise starts from the same place and the
                     // jump is not seen.
                     risen->transform().setLocalPosition(home);
                   });
}

// Shows the coin effect for two seconds. The money offer raises this event right after paying out.
void UIMainPanel::ShowGetTooMuchCoin() {
  controls::Show(gameObject(), ui_paths::UIMainPanel::qian, true);
  const auto self = handle<UIMainPanel>();
  Timer::DelayCallBack(kCoinBurstSeconds, [self](const TimerArgs&) {
    if (UIMainPanel* panel = self.get()) controls::Show(panel->gameObject(), ui_paths::UIMainPanel::qian, false);
  });
}

// Lays the tutorial's target over room 1 by turning the room's map position, seen through the main
// camera, into an interface point. It is worked out once per event and does not follow the camera
// afterwards. Without a map, room or target nothing moves.
void UIMainPanel::PointAtRoomOne() {
  GameMap* map = GlobalManager::instance().GameMap();
  AroundEnvironment* around = map ? map->MyEnvironment.get() : nullptr;
  engine::GameObject* room = around ? around->FindRoomGameObject(1) : nullptr;
  engine::GameObject* target = FindControl(ui_paths::UIMainPanel::BtnTianwangForGuide);
  if (!room || !target) return;
  target->transform().setPosition(HudAnchor::InterfacePoint(room->transform(), engine::Camera::MainCamera()));
}
