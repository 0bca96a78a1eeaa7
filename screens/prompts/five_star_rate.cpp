/*
 * Sends the player to the store and pays him if he stays away long enough. Appear asks IsShowRate,
 * grows the popup, then binds the open button and, after a countdown, the close button. OnOpen
 * sets isClick_ before leaving; the pause stores the time, and the resume compares it with the
 * clock. A payment sets RATE_KEY in the settings, which bars the popup for good, while HasClose
 * bars it only until the process ends.
 */
#include "screens/prompts/five_star_rate.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/currency/coin_manager.h"
#include "frame/localization/localization.h"
#include "frame/tween/anim_system.h"
#include "platform/bridge/qz_native.h"
#include "platform/settings/game_setting.h"
#include "screens/prompts/local_time_text.h"

namespace {

// Parses without exceptions. A field left out keeps its default, so {"ifButtShow":true} gives a
// countdown of 0, but a field of the wrong type, such as 3.0 for the countdown, voids the whole
// answer.
std::optional<FiveStarRate::RewardModel> ReadRewardModel(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  FiveStarRate::RewardModel model;
  if (const auto show = json.find("ifButtShow"); show != json.end()) {
    if (!show->is_boolean()) return std::nullopt;
    model.ifButtShow = show->get<bool>();
  }
  if (const auto countdown = json.find("buttCloseCountdown"); countdown != json.end()) {
    if (!countdown->is_number_integer()) return std::nullopt;
    model.buttCloseCountdown = countdown->get<int>();
  }
  return model;
}

void ScaleTo(engine::GameObject* object, engine::Vector3 to, float seconds, AnimCallBack done = {}) {
  AnimSystem::Scale(object, std::nullopt, to, seconds, InterpType::Linear, false, RepeatType::Once, -1, 0,
                    std::move(done));
}

}  // namespace

void FiveStarRate::Configure(const engine::Params& params) {
  params.reference("open", open_);
  params.reference("close", close_);
  params.reference("jiangliNum", jiangliNum_);
  params.reference("GoldImg", goldImg_);
}

// Once the channel, dismissal and payment checks pass, each call asks the native library anew and
// replaces data_; an unreadable answer empties it.
bool FiveStarRate::IsShowRate() {
  QZNative& native = QZNative::Instance();
  const std::string channel = native.GetChannelName();
  if ((channel != "OPPO" && channel != "VIVO" && channel != "TAPTAP") || HasClose ||
      GameSetting::GetConfig_Int(RATE_KEY, 0) == 1)
    return false;
  data_ = ReadRewardModel(native.CallAction_Retstr(kRateQueryAction, ""));
  return data_ && data_->ifButtShow;
}

void FiveStarRate::OnFinishRate() { CoinManager::instance().AddCoin(RewardNum, true, GetItemSourceType::other, false); }

void FiveStarRate::Start() { engine::TaskRunner::Start(Appear(), this); }

engine::Task FiveStarRate::Appear() {
  engine::GameObject& popup = gameObject();
  shownScale_ = popup.transform().localScale();
  popup.transform().setLocalScale({0, 0, 0});
  if (engine::Button* close = close_.get()) close->gameObject().transform().setLocalScale({0, 0, 0});
  if (!IsShowRate()) {
    engine::World::Destroy(&popup);
    co_return;
  }
  if (engine::Text* amount = jiangliNum_.get()) amount->setText(std::to_string(RewardNum));
  bool grown = false;
  ScaleTo(&popup, shownScale_, 0.3f, [&grown](const AnimParameter&) { grown = true; });
  co_await engine::WaitUntil{[&grown] { return grown; }};
  if (engine::Button* open = open_.get()) open->onClick.AddListener([this] { OnOpen(); });
  // A resume during the growth can ask the native library again and empty data_; the wait is then
  // 5 s.
  co_await engine::WaitSeconds{static_cast<float>(data_ ? data_->buttCloseCountdown : 5)};
  if (engine::Button* close = close_.get()) {
    close->onClick.AddListener([this] { OnClose(); });
    ScaleTo(&close->gameObject(), {1, 1, 1}, 0.5f);
  }
}

void FiveStarRate::OnOpen() {
  QZNative& native = QZNative::Instance();
  if (!native.IsNetworkAvailable()) {
    native.ShowMessageBox(Localization::Get("5088"));
    return;
  }
  if (!IsShowRate()) return;
  // Only a resume after this tap counts; other trips to the background store a time too but pay
  // nothing.
  isClick_ = true;
  native.OpenURL(kStorePage, false);
}

void FiveStarRate::OnClose() {
  const engine::Handle<engine::GameObject> popup = gameObject().handle();
  // A reward on resume may destroy the popup within these 0.3 s, so the callback holds a handle
  // instead of a pointer.
  ScaleTo(&gameObject(), {0, 0, 0}, 0.3f, [popup](const AnimParameter&) {
    HasClose = true;
    if (engine::GameObject* shown = popup.get()) engine::World::Destroy(shown);
  });
}

void FiveStarRate::OnApplicationPause(bool paused) { paused ? OnEnterBackground() : OnWillEnterForeground(); }

void FiveStarRate::OnEnterBackground() { GameSetting::SetConfig(RATE_TIME_KEY, LocalTimeText(engine::WallClock::LocalNow())); }

void FiveStarRate::OnWillEnterForeground() {
  if (!IsShowRate() || !isClick_) return;
  // Cleared before the time is judged: after too quick a return the player must tap the open
  // button again.
  isClick_ = false;
  // A stored time that does not read pays nothing and says nothing.
  const auto left = ParseLocalTimeText(GameSetting::GetConfig(RATE_TIME_KEY, ""));
  if (!left) return;
  // Leaving at 12:00:00 and returning at 12:00:04 gives 4 and the message; 12:00:05 gives 5 and
  // pays.
  if (LocalSeconds(engine::WallClock::LocalNow()) - LocalSeconds(*left) >= REWARD_TIME) {
    GameSetting::SetConfig(RATE_KEY, 1);
    OnFinishRate();
    engine::World::Destroy(&gameObject());
    engine::Log::Info("===> Reward 5 star rate");
  } else {
    QZNative::Instance().ShowMessageBox(Localization::Get("5090"));
  }
}
