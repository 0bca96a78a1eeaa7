/*
 * Keeps the player's sound switches in the game settings and steers the background music by two
 * flags, playing and paused. Starting music checks the stored switch first, then chooses between a
 * resume, a fresh start and doing nothing.
 */
#include "platform/sound/voice.h"

#include "platform/bridge/qz_native.h"
#include "platform/settings/game_setting.h"
#include "platform/sound/background_music_key.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/vibration.h"

namespace {

// Any stored text other than "1" reads as off.
bool IsOn(const std::string& key) { return GameSetting::GetConfig(key, "1") == "1"; }
void Store(const std::string& key, bool able) { GameSetting::SetConfig(key, able ? "1" : "0"); }

}  // namespace

bool Voice::GetVoice() { return IsOn(voice); }
void Voice::SetVoice(bool able) { Store(voice, able); }
bool Voice::GetMusic() { return IsOn(music); }

void Voice::SetMusic(bool able, bool DoMusic) {
  // Must come before the play below, since PlayBgMusic reads the stored switch and would return
  // early on the old value.
  Store(music, able);
  if (!DoMusic) return;
  if (able)
    PlayBgMusic();
  else
    PauseBackMusic();
}

void Voice::PlayBgMusic() {
  if (!GetMusic()) return;
  // Music already started is resumed if paused and otherwise left alone, so repeated calls do not
  // restart it.
  if (IsPlayingBackMusic) {
    if (IsPauseBackMusic) {
      RXSound2D::ResumeBackgroundMusic();
      IsPauseBackMusic = false;
    }
    return;
  }
  PlayBackgroundByKey(BgMusicName);
  IsPlayingBackMusic = true;
}

void Voice::PauseBackMusic() {
  IsPauseBackMusic = true;
  RXSound2D::PauseBackgroundMusic();
}

void Voice::PlayNewBgMusic(const std::string& musicName) {
  if (!GetMusic()) return;
  BgMusicName = musicName;
  IsPlayingBackMusic = true;
  IsPauseBackMusic = false;
  PlayBackgroundByKey(musicName);
}

bool Voice::GetVibrator() { return IsOn(vibrator); }

void Voice::SetVibrator(bool able) {
  Store(vibrator, able);
  // Turning the switch on gives one pulse; turning it off gives none.
  if (able) Vibration::Vibrate();
}

bool Voice::GetTouchFeedback() { return IsOn(touchFeedback); }

void Voice::SetTouchFeedback(bool able) {
  Store(touchFeedback, able);
  if (able) QZNative::Instance().PlayUIImpactFeedback(1);
}
