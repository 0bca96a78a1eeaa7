// The player's sound switches and the music they drive.
#include "platform/sound/voice.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "platform/sound/vibration.h"
#include "tests/platform/sound/sound_fixture.h"

namespace {

using Lines = std::vector<std::string>;

using VoiceTest = SoundTest;

// The four getters are read before anything is stored, so they check the defaults. The loop then
// writes the preference directly, because SetVoice stores "1" or "0" and could not produce the
// other values.
TEST_F(VoiceTest, SwitchesReadOnUntilStoredAndOnlyOneIsOn) {
  EXPECT_TRUE(Voice::GetVoice());
  EXPECT_TRUE(Voice::GetMusic());
  EXPECT_TRUE(Voice::GetVibrator());
  EXPECT_TRUE(Voice::GetTouchFeedback());
  for (const char* stored : {"", "true", "0", "2"}) {
    engine::Prefs::SetString(Voice::voice, stored);
    EXPECT_FALSE(Voice::GetVoice()) << '"' << stored << '"';
  }
  Voice::SetVoice(true);
  EXPECT_EQ(engine::Prefs::GetString(Voice::voice), "1");
  Voice::SetVoice(false);
  EXPECT_EQ(engine::Prefs::GetString(Voice::voice), "0");
}

// Each getter's result goes back into its setter, so the defaults alone decide the outcome: the
// music starts with a single Play, and SetVoice adds no device event.
TEST_F(VoiceTest, FreshInstallStartsTheTableMusic) {
  Voice::SetMusic(Voice::GetMusic(), true);
  Voice::SetVoice(Voice::GetVoice());
  EXPECT_EQ(Played(), Lines{"Play Audio/bg"});
  EXPECT_TRUE(Voice::IsPlayingBackMusic);
}

// Frames(30) is half a second at the default sixtieth of a second a frame, so the clip has run for
// a while before each switch. A restart would show as a second Play in the list.
TEST_F(VoiceTest, MusicOnOffOnResumesInsteadOfRestarting) {
  Voice::SetMusic(true, true);
  Frames(30);
  Voice::SetMusic(false, true);
  Frames(30);
  Voice::SetMusic(true, true);
  EXPECT_EQ(Played(), (Lines{"Play Audio/bg", "Pause Audio/bg", "Resume Audio/bg"}));
  EXPECT_EQ(engine::Prefs::GetString(Voice::music), "1");
}

TEST_F(VoiceTest, MusicOffAtSetUpStartsFromTheBeginningWhenSwitchedOn) {
  engine::Prefs::SetString(Voice::music, "0");
  Voice::SetMusic(Voice::GetMusic(), true);  // pauses a source that plays nothing
  EXPECT_TRUE(Voice::IsPauseBackMusic);
  EXPECT_TRUE(Played().empty());
  // The pause above had no clip to hold, so this first switch-on has to give Play and not Resume.
  // The off and on after it act on a running clip and give Pause, then Resume.
  Voice::SetMusic(true, true);
  Voice::SetMusic(false, true);
  Voice::SetMusic(true, true);
  EXPECT_EQ(Played(), (Lines{"Play Audio/bg", "Pause Audio/bg", "Resume Audio/bg"}));
}

TEST_F(VoiceTest, StoringWithoutApplyingStartsNothing) {
  Voice::SetMusic(true, false);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(Voice::IsPlayingBackMusic);
}

TEST_F(VoiceTest, NewMusicOnlyWhileTheSwitchIsOn) {
  Voice::SetMusic(false, false);
  Voice::PlayNewBgMusic("BGM:bg");
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(Voice::IsPlayingBackMusic);
  // With false as the second argument only the stored switch changes, so the Play below can come
  // only from PlayNewBgMusic.
  Voice::SetMusic(true, false);
  Voice::PlayNewBgMusic("BGM:bg");
  Voice::PlayNewBgMusic("BGM:bg");  // the same clip does not restart
  EXPECT_EQ(Played(), Lines{"Play Audio/bg"});
  EXPECT_TRUE(Voice::IsPlayingBackMusic);
  EXPECT_FALSE(Voice::IsPauseBackMusic);
}

TEST_F(VoiceTest, EffectsOffLeavesAPlayingLoopAudible) {
  SoundBaseInfo loop = Record("getCoin");
  loop.IsLoop = true;
  const int id = RXSound2D::PlaySoundEffect(loop);
  Voice::SetVoice(false);
  Frames(60);
  EXPECT_TRUE(RXSound2D::IsPlaying(id));
}

// The vibration count is compared with its value beforehand, so the check holds whatever ran
// earlier; switching off and on again must raise it by exactly one.
TEST_F(VoiceTest, VibrationAndTouchFeedbackPulseWhenSwitchedOn) {
  const int before = Vibration::count();
  Voice::SetVibrator(false);
  Voice::SetVibrator(true);
  EXPECT_EQ(Vibration::count(), before + 1);
  Voice::SetTouchFeedback(false);
  Voice::SetTouchFeedback(true);
  EXPECT_EQ(native->Log(), (std::vector<std::pair<int, std::string>>{{133, "1"}}));
  EXPECT_EQ(engine::Prefs::GetString(Voice::touchFeedback), "1");
}

}  // namespace
