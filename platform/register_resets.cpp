// The platform's state between two games in one process (engine/resets.h).
#include "engine/resets.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/remote_ad_setting.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/bridge/qz_native.h"
#include "platform/register_types.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_state.h"
#include "platform/sound/voice.h"

// Only adds the named steps to the engine's list; nothing is reset while this runs. The lambdas
// capture nothing and work on the class-wide state as it stands when they are called.
void RegisterPlatformResets() {
  engine::Resets::Add("platform bridge", [] { QZNative::ResetInstance(); });
  engine::Resets::Add("platform sound", [] {
    // A fresh record drops the active player's handle, the cached mute switches, the language
    // folder and the music memory together, so the next player's Awake finds no instance and
    // becomes the active one.
    SoundState::Get() = SoundState{};
    // These class-wide fields live outside SoundState, so the assignment above does not reach
    // them.
    RXSound2D::isLoadFromResources = false;
    Voice::BgMusicName = "BGM:bg";
    Voice::IsPlayingBackMusic = false;
    Voice::IsPauseBackMusic = false;
  });
  engine::Resets::Add("platform analytics", [] {
    FendrakeHelper::ResetLevels();
    AnalyticsJournal::Clear();
  });
  engine::Resets::Add("platform ads", [] {
    AdsManager::Reset();
    RemoteAdSetting::XiaXiangTime = 120;
    RemoteAdSetting::YiWaiTime = 120;
  });
}
