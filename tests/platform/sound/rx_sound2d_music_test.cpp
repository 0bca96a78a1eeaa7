// The music source: one clip at a time, no restart of the same clip, fades, the duck and
// the muffle, and the language folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/task.h"
#include "tests/platform/sound/sound_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class MusicTest : public SoundTest {};

TEST_F(MusicTest, TheSameClipIsNotRestartedUntilTheMusicStops) {
  RXSound2D::PlayBackground(Record("bg"));
  RXSound2D::PlayBackground(Record("bg"));
  EXPECT_EQ(Played(), Lines{"Play Audio/bg"});
  EXPECT_TRUE(music()->loop());
  // The record has no fade-out, so the music stops directly. The same clip then counts as new and
  // is started again, which gives the third event.
  RXSound2D::StopBackgroundMusic();
  Frames(1);
  RXSound2D::PlayBackground(Record("bg"));
  EXPECT_EQ(Played(), (Lines{"Play Audio/bg", "Stop Audio/bg", "Play Audio/bg"}));
}

TEST_F(MusicTest, ANewPlayCancelsAStopStillFadingOut) {
  SoundBaseInfo info = Record("bg");
  info.FadeOutTime = 1.0f;
  RXSound2D::PlayBackground(info);
  RXSound2D::StopBackgroundMusic();
  // Half way through the fade-out of one second when the next clip arrives.
  Frames(30);
  RXSound2D::PlayBackground(Record("button"));
  // The old fade would have ended 30 frames into this wait. If it were still running, it would
  // stop the new clip or leave its volume low.
  Frames(60);
  EXPECT_TRUE(music()->isPlaying());
  EXPECT_EQ(music()->clip()->path(), "Audio/button");
  EXPECT_FLOAT_EQ(music()->volume(), 1.0f);
}

TEST_F(MusicTest, AMissingClipKeepsThePreviousMusicAndSaysSo) {
  RXSound2D::PlayBackground(Record("bg"));
  // The failed load must come before the current music is touched: both the remembered name and
  // the clip on the source still belong to "bg".
  RXSound2D::PlayBackground(Record("nowhere"));
  EXPECT_EQ(SoundState::Get().lastPlayingBgMusicName, "bg");
  EXPECT_EQ(music()->clip()->path(), "Audio/bg");
  EXPECT_NE(std::find(infos.begin(), infos.end(), "RXSound2D: not found audio clip nowhere"), infos.end());
}

TEST_F(MusicTest, ClipsComeFromTheLanguageFolderFirst) {
  // This clip has a file in the language folder, and that one wins. "bg" is not found there and
  // falls back to the plain folder.
  EXPECT_EQ(RXSound2D::LoadAudioClip("getCoin")->path(), "Audio/English/getCoin");
  EXPECT_EQ(RXSound2D::LoadAudioClip("bg")->path(), "Audio/bg");
  EXPECT_EQ(RXSound2D::LoadAudioClip("nowhere"), nullptr);
}

TEST_F(MusicTest, AClipMissingFromBothFoldersGivesTheTwoWarnings) {
  // The two calls fail alike with -1 but warn differently: playing a record names both paths that
  // were tried, playing by name gives just the name. Each leaves exactly one warning.
  EXPECT_EQ(RXSound2D::PlaySoundEffect(Record("nowhere")), -1);
  EXPECT_EQ(RXSound2D::PlayEffect("nowhere", Record("nowhere")), -1);
  EXPECT_EQ(warnings, (Lines{"未找到  Audio Clip :Audio/English/nowhere 和 Audio/nowhere",
                             "RXSound2D: not found audio clip nowhere"}));
}

TEST_F(MusicTest, DuckingByVolumeIsUndoneAndAMuffleAloneLeavesTheVolume) {
  RXSound2D::PlayBackground(Record("bg"));
  // Set to something other than 1, so that the removal below is seen to restore the volume from
  // before the duck and not simply full volume.
  RXSound2D::SetBackgroundMusicVolume(0.8f);
  RXSound2D::SetBackgroundFade(true, 0.3f, 800);
  EXPECT_FLOAT_EQ(music()->volume(), 0.3f);
  RXSound2D::RemoveBackgroundFade();
  EXPECT_FLOAT_EQ(music()->volume(), 0.8f);

  // With false the volume argument is ignored; the 0 passed here would otherwise silence the
  // music.
  RXSound2D::SetBackgroundFade(false, 0, 800);
  RXSound2D::RemoveBackgroundFade();  // no duck since the last removal: the volume stays
  EXPECT_FLOAT_EQ(music()->volume(), 0.8f);
}

TEST_F(MusicTest, TheMuffleReusesOneFilterAndFadesTo800Hz) {
  RXSound2D::PlayBackground(Record("bg"));
  // 300 is passed here, yet the filter settles at 800 Hz, as the checks below expect.
  RXSound2D::SetBackgroundFade(false, 0, 300);
  auto* filter = player->gameObject().GetComponent<engine::AudioLowPassFilter>();
  ASSERT_NE(filter, nullptr);
  // 12 frames are 0.2 s, so the cutoff should lie midway between the default and 800.
  Frames(12);  // half way through the 0.4 s fade from the filter's default
  EXPECT_NEAR(filter->cutoffFrequency(), (engine::AudioLowPassFilter::kDefaultCutoffHz + 800) / 2, 50);
  // A second call during the fade must find the existing filter and not add another. 30 frames are
  // 0.5 s, enough for a whole fade from here.
  RXSound2D::SetBackgroundFade(false, 0, 300);
  Frames(30);
  EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 800);
  EXPECT_EQ(player->gameObject().GetComponentsInChildren<engine::AudioLowPassFilter>().size(), 1u);
  EXPECT_EQ(device->Voices().back().lowPassHz, 800.0f);

  RXSound2D::RemoveBackgroundFade();
  // The filter is looked for after a frame has passed, as with the listener in the test of the
  // stored switches.
  Frames(1);
  EXPECT_EQ(player->gameObject().GetComponent<engine::AudioLowPassFilter>(), nullptr);
}

TEST_F(MusicTest, MuteSwitches) {
  std::vector<bool> heard;
  const int id = RXSound2D::OnMuteCallback.Add([&](bool mute) { heard.push_back(mute); });
  RXSound2D::SetMute(true);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(engine::Prefs::GetInt("isSound2DMute"), 1);
  RXSound2D::SetMute(false);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  RXSound2D::OnMuteCallback.Remove(id);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  RXSound2D::SetMuteBackground(true);
  EXPECT_TRUE(music()->mute());
  RXSound2D::PlayBackground(Record("bg"));
  // Muted music still starts and gets a voice, at gain 0, so it can become audible without being
  // started again.
  EXPECT_FLOAT_EQ(device->Voices().back().gain, 0.0f);
  EXPECT_EQ(engine::Prefs::GetInt("isSound2DMuteBackground"), 1);
}

TEST_F(MusicTest, AWakingPlayerTakesItsSwitchesFromTheStore) {
  engine::World::Clear();
  // Clearing the world and resetting the sound state come first, so that the switches found below
  // come from the stored values and not from the fixture's player.
  ResetSound();
  engine::Prefs::SetInt("isSound2DMute", 1);
  engine::Prefs::SetInt("isSound2DMuteBackground", 1);
  // The switches are read while the component is being added: listener volume and mute are right
  // before a frame has run.
  auto* again = engine::World::CreateObject("Again")->AddComponent<RXSound2D>();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(again->gameObject().GetComponent<engine::AudioSource>()->mute());
  EXPECT_NE(again->gameObject().GetComponent<engine::AudioListener>(), nullptr);
  RXSound2D::RemoveAudioListener();
  Frames(1);
  EXPECT_EQ(again->gameObject().GetComponent<engine::AudioListener>(), nullptr);
  RXSound2D::CreateAudioListener();
  // The second call finds the listener of the first and adds nothing.
  RXSound2D::CreateAudioListener();
  EXPECT_EQ(again->gameObject().GetComponentsInChildren<engine::AudioListener>().size(), 1u);
}

TEST_F(MusicTest, TheMusicTaskLoadsThenPlays) {
  engine::TaskRunner::Start(RXSound2D::PlayBackgroundAsync(Record("bg")));
  Frames(2);
  EXPECT_EQ(Played(), Lines{"Play Audio/bg"});
  engine::TaskRunner::Start(RXSound2D::PlayBackgroundAsync(Record("bg")));  // the same clip: nothing
  Frames(2);
  EXPECT_EQ(Played().size(), 1u);

  AudioClipRef loaded;
  // Tells a callback that was given null from one that did not run, because the clip starts out
  // null as well.
  bool called = false;
  engine::TaskRunner::Start(RXSound2D::LoadAudioClip("nowhere", [&](AudioClipRef c) {
    called = true;
    loaded = c;
  }));
  // No frame has passed since the start: for a missing clip the callback runs within the call.
  EXPECT_TRUE(called);
  EXPECT_EQ(loaded, nullptr);
}

}  // namespace
