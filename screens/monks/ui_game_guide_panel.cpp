/*
 * Runs one tutorial step from a row of the guide table and chains to the row after it. OnOpen
 * reads the row, hooks the target button and aims the overlay, arrow and camera; half a second
 * later the line appears and isCanClose lets OnNext work. A step ends in GuideEnd, reached through
 * the next button or through the onNotifyGuideEnd event that the target's listener sends. GuideEnd
 * closes the panel, puts the mask panel up and plans the next step on the static pendingStep_,
 * which outlives the panel. OnClose takes back the event registration, the timer and the target's
 * listener.
 */
#include "screens/monks/ui_game_guide_panel.h"

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "frame/tween/anim_system.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/typewriter_effect.h"
#include "screens/monks/guide_pointer.h"
#include "simulation/activities/guide/rect_guide_ctrl.h"
#include "tables/guide_template.h"
#include "ui_paths/UIGameGuidePanel.h"

namespace {
constexpr auto kMask = ui_paths::UIGameGuidePanel::Mask;
constexpr auto kArrow = ui_paths::UIGameGuidePanel::Arrow;
constexpr auto kHint = ui_paths::UIGameGuidePanel::Arrow::Hint;
constexpr auto kTips = ui_paths::UIGameGuidePanel::Arrow::Hint::Text_Tips;
constexpr auto kFrame = ui_paths::UIGameGuidePanel::Frame;
constexpr auto kLine = ui_paths::UIGameGuidePanel::Frame::LocalTextInfo;
constexpr auto kNext = ui_paths::UIGameGuidePanel::BtnNext;

// Where the second camera mode puts the main camera.
constexpr engine::Vector3 kFollowCameraPosition{-4.527083f, 0.9046528f, 0};
constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kTipsPulseSeconds = 0.5f;
constexpr float kHintMargin = 24;  // reference pixels between the hint and the screen's edge
constexpr float kTipGap = 12;      // reference pixels between the arrow's tip and its target

// A key of 0 means the row has no text, so it gives an empty string without a lookup.
std::string Line(int textKey) { return textKey == 0 ? std::string() : Localization::Get(std::to_string(textKey)); }

// Takes null, so callers can pass FindControl's result unchecked, and skips the call when the
// object is already in the wanted state.
void SetActive(engine::GameObject* object, bool on) {
  if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

// pendingStep_ is static because the panel that planned the step is closed before the timer fires.
// Resetting it makes a second call do nothing.
void UIGameGuidePanel::CancelPendingStep() {
  if (pendingStep_) Timer::DestroyTimer(pendingStep_, false);
  pendingStep_.reset();
}

void UIGameGuidePanel::OnSetup() {
  // Matched by the Unregister in OnClose. Through this event a sender elsewhere can end the step
  // too, not just the listener on the target.
  EventMgr::Register(EventUtil::onNotifyGuideEnd, this, &UIGameGuidePanel::GuideEnd);
  if (auto* next = Control<engine::Button>(kNext)) next->onClick.AddListener([this] { OnNext(); });
}

void UIGameGuidePanel::OnOpen(const std::shared_ptr<PanelData>&) {
  engine::Time::setTimeScale(1);
  PanelManager& panels = PanelManager::instance();
  // GuideEnd of the step before put this blocker up; left open, it would go on taking the taps
  // meant for this step.
  if (panels.Get<UIGameGuideMaskPanel>()) panels.Close<UIGameGuideMaskPanel>();

  engine::GameObject* mask = FindControl(kMask);
  if (auto* overlay = mask ? mask->GetComponent<RectGuideCtrl>() : nullptr) overlay_ = overlay->handle<RectGuideCtrl>();
  key_ = data().guideKey;
  row_ = GuideTemplate::Tem(key_);
  // With row_ null, a GuideEnd that still arrives returns at once.
  if (!row_) {
    Debuger::LogError("not found:" + std::to_string(key_));
    Close();
    return;
  }
  const GuideTemplate& row = *row_;
  SetActive(mask, row.isShowMask);
  // False up to key 7, true from key 8 on, and set anew by each step whose row is found.
  UserDataManager::IsCanEnterRoom = key_ > 7;
  if (key_ == 18) EventMgr::Notify(EventUtil::onGuideMoney);
  if (key_ == 9) EventMgr::Notify(EventUtil::onGuideTianwangdian);
  // The second number is 1 when a step opens and 2 when GuideEnd has closed it.
  FendrakeHelper::Track("newGuide", {key_, 1});

  // Two columns decide the look independently: without a panelUrl there is no button to point at,
  // so the next button shows; with a desStringId the frame and its line show, and PointAt hides
  // the arrow.
  isShowNextBtn_ = row.panelUrl.empty();
  isShowFrame_ = row.desStringId != 0;
  if (!row.panelUrl.empty()) {
    const Panel* holder = panels.Get(row.panelUrl);
    if (!holder) {
      Debuger::LogError("not found btnUrl:" + std::string(row.panelUrl) + ".key:" + std::to_string(key_));
      Close();
      return;
    }
    // The step's target is a path of the design table's, held to the template where a
    // play of the tutorial reaches it: a missing one is logged with the panel and path.
    auto* image = controls::GetComputed<engine::Image>(holder->gameObject(), row.btnUrl);
    if (image) {
      // The overlay must have its target before Play is called further down.
      if (RectGuideCtrl* overlay = overlay_.get()) overlay->Target = image->handle<engine::Image>();
      SetTargetBtn(*image);
    }
  }
  if (row.toHome) panels.HideAllExcept(PanelManager::kHomePanels);
  UserDataManager::instance().SaveUserData();
  if (RectGuideCtrl* overlay = overlay_.get()) overlay->Play();
  // Has to follow SetTargetBtn, because it aims at targetImage_ and falls back to the next button
  // when that is empty.
  PointAt(row);

  if (auto* line = Control<engine::Text>(kLine)) {
    line->setText(Line(row.desStringId));
    if (auto* typing = line->gameObject().GetComponent<TypewriterEffect>()) typing->StartEffect();
  }
  if (engine::GameObject* tips = FindControl(kTips)) {
    if (auto* text = tips->GetComponent<engine::Text>()) text->setText(Line(row.tipStringId));
    if (row.tipStringId != 0)
      AnimSystem::Scale(tips, engine::Vector3{1, 1, 1}, engine::Vector3{1.1f, 1.1f, 1.1f}, kTipsPulseSeconds,
                        InterpType::Default, true, RepeatType::PingPang);
  }
  SetActive(FindControl(kNext), isShowNextBtn_);
  SetActive(FindControl(kFrame), isShowFrame_);
  FollowCamera(row.followCamera);
  if (!row.camereMove.empty()) MoveCamera(std::string(row.camereMove));

  // A step counts as the last when its key is one below the number of rows: with 30 rows, key 29.
  // This relies on the keys running from 0 without gaps. The flags are set as the step opens, not
  // when it ends.
  if (static_cast<int>(GuideTemplate::Dic().size()) == key_ + 1) {
    UserDataManager& save = UserDataManager::instance();
    save.SetIsGuideAllOK(true);
    save.SetIsGetFirstFreeWelfare(false);
    EventMgr::Notify(EventUtil::onGuideAllOK);
    EventMgr::Notify(EventUtil::onFlushWelfareRed);
  }

  // The line waits half a second before it shows and types.
  SetActive(FindControl(kLine), false);
  // Holds OnNext back until the timer below fires; a tap on the target ends the step without
  // asking this flag.
  isCanClose = false;
  // The callback holds a handle instead of a bare pointer, so it does nothing if the panel is gone
  // by then.
  lineDelay_ = Timer::DelayCallBack(kLineDelay, [self = handle<UIGameGuidePanel>()](const TimerArgs&) {
    UIGameGuidePanel* panel = self.get();
    if (!panel) return;
    panel->lineDelay_ = nullptr;  // spent: the close step has nothing to stop
    SetActive(panel->FindControl(kLine), true);
    panel->isCanClose = true;
  });
}

void UIGameGuidePanel::PointAt(const GuideTemplate&) {
  engine::GameObject* arrow = FindControl(kArrow);
  if (!arrow) return;
  SetActive(arrow, !isShowFrame_);
  engine::Image* target = targetImage_.get();
  engine::GameObject* at = target ? &target->gameObject() : FindControl(kNext);
  if (!at) return;
  engine::Vector3 middle = at->transform().position();
  float top = middle.y, bottom = middle.y;
  if (auto* rect = engine::RectTransform::Of(*at)) {
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right, so 0 and 2 average to
    // the middle. An object without a rect keeps its position as middle, top and bottom alike.
    const auto corners = rect->GetWorldCorners();
    middle = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, middle.z};
    bottom = corners[0].y;
    top = corners[1].y;
  }
  // Under a target in the upper half the arrow points up from below it, its hint upright;
  // a target may ask for a side of its own.
  bool fromBelow = middle.y > static_cast<float>(engine::Screen::height()) / 2;
  if (const auto* side = at->GetComponent<GuidePointer>()) fromBelow = side->from == GuidePointer::Side::Below;
  // The tip stops just short of the target's edge, so that the arrow never covers it.
  const float gap = kTipGap * arrow->transform().lossyScale().x;
  // Heights grow upward. On a screen 1080 high a target centred at 800 lies above 540, so the
  // arrow goes below its bottom edge and is flipped; one centred at 300 gets the unflipped arrow
  // above its top edge. At a scale of 1.5 the gap of 12 becomes 18 pixels.
  arrow->transform().setPosition({middle.x, fromBelow ? bottom - gap : top + gap, middle.z});
  arrow->transform().setLocalScale({1, fromBelow ? -1.0f : 1.0f, 1});
  engine::GameObject* hint = FindControl(kHint);
  auto* plate = hint ? engine::RectTransform::Of(*hint) : nullptr;
  if (!plate) return;
  // Flipped back upright inside the flipped arrow, the hint hangs from its top edge so that
  // it still lies beyond the arrow's tail rather than over the arrow.
  hint->transform().setLocalScale({1, fromBelow ? -1.0f : 1.0f, 1});
  plate->setPivot({plate->pivot().x, fromBelow ? 1.0f : 0.0f});
  // The hint stays on the screen, clear of its edges, whichever side the target is on.
  plate->setAnchoredPosition({0, plate->anchoredPosition().y});
  // Measured with x back at 0, so a shift from an earlier call cannot add up. At a scale of 1.5
  // the margin is 36 pixels, and a left corner at 10 gives a shift of 26.
  const auto corners = plate->GetWorldCorners();
  const float width = static_cast<float>(engine::Screen::width());
  const float margin = kHintMargin * hint->transform().lossyScale().x;
  float shift = 0;
  if (corners[0].x < margin) shift = margin - corners[0].x;
  // Checked last, so the right edge wins when the hint is too wide for both margins.
  if (corners[2].x > width - margin) shift = width - margin - corners[2].x;
  // The shift is in screen pixels but the anchored position is in unscaled units, hence the
  // division: 26 / 1.5 moves the hint by about 17.3.
  plate->setAnchoredPosition({shift / hint->transform().lossyScale().x, plate->anchoredPosition().y});
}

// Mode 1 stores the rotation of the camera's parent and turns the follow flag on. Mode 2 and above
// resets the camera, gives the parent the stored rotation and turns the flag off, so it relies on
// an earlier mode 1 step having stored one. Mode 0 or less leaves even the flag as it was.
void UIGameGuidePanel::FollowCamera(int mode) const {
  if (mode <= 0) return;
  engine::Camera* camera = engine::Camera::MainCamera();
  engine::GameObject* parent = camera ? camera->gameObject().parent() : nullptr;
  if (mode == 1 && parent) UserDataManager::MainCameraRotateData = parent->transform().localEulerAngles();
  if (mode >= 2 && camera) {
    camera->transform().setLocalEulerAngles({0, 0, 0});
    camera->transform().setLocalPosition(kFollowCameraPosition);
    if (parent) parent->transform().setLocalEulerAngles(UserDataManager::MainCameraRotateData);
  }
  UserDataManager::IsFollowCameraInGuide = mode == 1;
}

// Takes x and y from a comma-separated text and ignores what follows, z being fixed at 0:
// "1.5,2,7" leads to 1.5, 2, 0.
void UIGameGuidePanel::MoveCamera(const std::string& to) {
  std::vector<float> parts;
  size_t from = 0;
  while (parts.size() < 2 && from <= to.size()) {
    // After the last part find returns npos, which min turns into the end of the text. from then
    // lies past the end and stops the loop, so "3" yields one part and no move.
    const size_t comma = std::min(to.find(',', from), to.size());
    try {
      parts.push_back(std::stof(to.substr(from, comma - from)));
    } catch (const std::exception&) {
      // stof throws on a part that is empty or not a number; the step itself goes on without the
      // camera move.
      Debuger::LogError("camereMove is not x,y,z: " + to);
      return;
    }
    from = comma + 1;
  }
  engine::Camera* camera = engine::Camera::MainCamera();
  if (!camera || parts.size() < 2) return;
  AnimSystem::Move(&camera->gameObject(), std::nullopt, {parts[0], parts[1], 0}, 0, kCameraMoveSeconds, true,
                   InterpType::Default, true);
}

void UIGameGuidePanel::SetTargetBtn(engine::Image& img) {
  targetImage_ = img.handle<engine::Image>();
  engine::GameObject& object = img.gameObject();
  auto* button = object.GetComponent<engine::Button>();
  if (!button) {
    Debuger::LogError("not found button:" + object.name());
    // A target without a button can still end the step through its toggle, where a change to
    // either value counts.
    if (auto* toggle = object.GetComponent<engine::Toggle>()) {
      targetToggle_ = toggle->handle<engine::Toggle>();
      toggleListener_ = toggle->onValueChanged.AddListener([](bool) { EventMgr::Notify(EventUtil::onNotifyGuideEnd); });
    }
    return;
  }
  targetButton_ = button->handle<engine::Button>();
  clickListener_ = button->onClick.AddListener([self = handle<UIGameGuidePanel>()] {
    // Unhooked before the event goes out, so a further tap on the same button cannot end the step
    // that follows.
    if (UIGameGuidePanel* panel = self.get()) panel->UnhookTarget();
    EventMgr::Notify(EventUtil::onNotifyGuideEnd);
  });
  SetActive(&object, true);
}

// Runs on the target button's tap and again from OnClose. The handles give null once the target is
// gone, and an id of 0 means no listener, so the second run removes nothing.
void UIGameGuidePanel::UnhookTarget() {
  if (engine::Button* button = targetButton_.get(); button && clickListener_) button->onClick.RemoveListener(clickListener_);
  if (engine::Toggle* toggle = targetToggle_.get(); toggle && toggleListener_)
    toggle->onValueChanged.RemoveListener(toggleListener_);
  clickListener_ = toggleListener_ = 0;
  targetButton_ = {};
  targetToggle_ = {};
}

void UIGameGuidePanel::OnNext() {
  if (!isCanClose) return;
  auto* typing = FindControl(kLine) ? FindControl(kLine)->GetComponent<TypewriterEffect>() : nullptr;
  // A tap while the line is still typing completes it; another tap is needed to end the step.
  if (typing && typing->IsTyping()) {
    typing->OnFinish();
    return;
  }
  GuideEnd();
}

void UIGameGuidePanel::GuideEnd() {
  // The event and the next button both lead here, so ended_ lets a single call through; a second
  // one would plan the next step twice.
  if (ended_ || !row_) return;
  ended_ = true;
  // Copied before Close, so that the rest of the method works with locals and statics and does not
  // touch the closed panel's members.
  const int key = key_;
  const int next = row_->nextGoOn;
  engine::Time::setTimeScale(1);
  Close();
  PanelManager& panels = PanelManager::instance();
  if (next > 0) {
    // Takes the taps during the pause, until OnOpen of the next step closes it.
    panels.Open<UIGameGuideMaskPanel>(PanelLayer::Guide);
    if (const GuideTemplate* nextRow = GuideTemplate::Tem(next)) {
      // At most one step may be waiting, so an older plan is dropped before this one replaces it.
      CancelPendingStep();
      pendingStep_ = Timer::DelayCallBack(nextRow->desStringId != 0 ? kPauseBeforeLine : kPauseBeforePointer,
                                          [next](const TimerArgs&) {
                                            // The timer is spent once it fires; clearing the
                                            // handle first keeps a later CancelPendingStep from
                                            // destroying it again.
                                            pendingStep_.reset();
                                            auto data = std::make_shared<UIGameGuidePanelData>();
                                            data->guideKey = next;
                                            PanelManager::instance().Open<UIGameGuidePanel>(PanelLayer::Guide, data);
                                          });
    }
  }
  FendrakeHelper::Track("newGuide", {key, 2});
  UserDataManager& save = UserDataManager::instance();
  // Three keys change saved progress when their step ends; for other keys nothing is stored here.
  if (key == 21) {
    save.SetIsOkGuideStep4(true);
    save.SetIsShowFastTask(true);
    EventMgr::Notify(EventUtil::onFlushFasttask);
  } else if (key == 14) {
    save.SetIsOkGuideStep1(true);
    save.SetIsOkGuideStep2(true);
    save.SetIsOkGuideStep3(true);
  } else if (key == 6) {
    save.SetIsOkGuideStep3(false);
  }
}

void UIGameGuidePanel::OnClose() {
  EventMgr::Unregister(EventUtil::onNotifyGuideEnd, this, &UIGameGuidePanel::GuideEnd);
  engine::Time::setTimeScale(1);
  // When the scene goes, the panel's children may be gone before it: nothing left to stop.
  if (engine::GameObject* tips = controls::FindOptional(gameObject(), ui_paths::UIGameGuidePanel::Arrow::Hint::Text_Tips))
    AnimSystem::StopAnim(tips, false);
  // Still set only when the panel closes within the half second, since the callback clears it.
  if (lineDelay_) Timer::DestroyTimer(lineDelay_, false);
  // A step that ends another way than by its target's tap leaves nothing behind on it.
  UnhookTarget();
}
