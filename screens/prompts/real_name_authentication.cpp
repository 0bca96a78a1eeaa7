/*
 * Leads the badge from the identity check to the claim. AuthenticationSuccess sets the flag and
 * calls DoAuthenticationSuccess, which stores a date if there is none and otherwise compares the
 * stored one with today. The hint on show is state too: OnTap looks at the tips object to choose
 * between opening the check and claiming. GetReward marks the claim in the settings and destroys
 * the badge.
 */
#include "screens/prompts/real_name_authentication.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/localization/localization.h"
#include "frame/tween/anim_system.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/bridge/qz_native.h"
#include "platform/settings/game_setting.h"
#include "screens/prompts/local_time_text.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The one parameter says what happened: 0 the check screen asked for, 1 a passed check,
// 2 the reward claimed, 3 the first refresh without a stored date.
void Report(int what) { FendrakeHelper::Track("certification", {FendrakeValue(what)}); }

}  // namespace

void RealNameAuthentication::Configure(const engine::Params& params) {
  params.reference("Button", button_);
  params.reference("RewardText", rewardText_);
  params.reference("getReward", getReward_);
  params.reference("tips", tips_);
}

void RealNameAuthentication::Awake() {
  if (engine::Button* button = button_.get()) button->onClick.AddListener([this] { OnTap(); });
}

void RealNameAuthentication::Start() {
  // Kept before the scale is zeroed, because PingPong swings around it.
  localScale_ = gameObject().transform().localScale();
  gameObject().transform().setLocalScale({0, 0, 0});
  engine::World::Destroy(&gameObject());
}

// With isclick set, the player gets a message or the claim goes through at once; without it, only
// the hints change.
void RealNameAuthentication::DoAuthenticationSuccess(bool isclick) {
  Show(tips_.get(), false);
  Show(getReward_.get(), false);
  if (!IsAuthentication) {
    Show(tips_.get(), true);
    return;
  }
  const std::string stored = GameSetting::GetConfig(AuthenticationSuccessDateKey, "");
  // With no date stored yet, the current time is written, and the wait for the next day begins
  // here.
  if (stored.empty()) {
    Show(tips_.get(), true);
    UserCloseSDKUI();
    Report(3);
    return;
  }
  // A date that does not read decides nothing: no reward and no message.
  const auto checked = ParseLocalTimeText(stored);
  if (!checked) return;
  engine::CivilTime today = engine::WallClock::LocalNow();
  today.hour = today.minute = today.second = today.millisecond = 0;
  // today is cut to midnight, so a check made today at 15:00 leaves 54000 and must wait; tomorrow
  // the same check gives -32400 and the reward opens.
  if (LocalSeconds(*checked) - LocalSeconds(today) > 0) {
    Show(tips_.get(), true);
    if (isclick) QZNative::Instance().ShowMessageBox(Localization::Get("5091"));
  } else if (isclick) {
    GetReward();
  } else {
    Show(getReward_.get(), true);
    PingPong(0.2f);
  }
}

void RealNameAuthentication::UserCloseSDKUI() {
  GameSetting::SetConfig(AuthenticationSuccessDateKey, LocalTimeText(engine::WallClock::LocalNow()));
}

void RealNameAuthentication::AuthenticationSuccess() {
  IsAuthentication = true;
  GameSetting::SetConfig(IsAuthenticationSuccessKey, 1);
  DoAuthenticationSuccess(true);
  // Uses no member, so it can follow a call that may have destroyed the badge through GetReward.
  Report(1);
}

void RealNameAuthentication::GetReward() {
  Report(2);
  GameSetting::SetConfig(IsGetRewardKey, 1);
  engine::World::Destroy(&gameObject());
}

// Each finished tween starts the next with the sign turned: around a scale of 1, 0.2 swings
// between 1.2 and 0.8. Targets come from localScale_, not the current scale, so the swing does not
// drift. The handle ends the chain once the badge is gone.
void RealNameAuthentication::PingPong(float direct) {
  const engine::Vector3 to{localScale_.x + direct, localScale_.y + direct, localScale_.z + direct};
  const engine::Handle<RealNameAuthentication> self = handle<RealNameAuthentication>();
  AnimSystem::Scale(&gameObject(), std::nullopt, to, 0.5f, InterpType::Linear, false, RepeatType::Once, -1, 0,
                    [self, direct](const AnimParameter&) {
                      if (RealNameAuthentication* badge = self.get()) badge->PingPong(-direct);
                    });
}

void RealNameAuthentication::OnTap() {
  engine::GameObject* hint = tips_.get();
  if (!hint || !hint->activeSelf()) {
    GetReward();
    return;
  }
  Report(0);
  QZNative::Instance().CallAction_Void(kOpenCheckAction, "");
}
