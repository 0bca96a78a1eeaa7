/*
 * Plays sounds by key through Common and checks what reaches the recording device, which ids are
 * kept and what is logged. A key leads to a row, the row to a clip name, and the clip is sought in
 * the language folder before the common one. Failures return -1. Common remembers an id for a key,
 * and stopping, pausing and asking by key work through that memory.
 */
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/common/button_sound_effect.h"
#include "frame/common/common.h"
#include "tables/sound_template.h"
#include "tests/frame/common/common_fixture.h"

namespace {

// A sound row of the test's own, for clip lists and exclusions the shipped table lacks.
SoundTemplate Row(std::string_view names, std::string_view mutex = "", std::string_view mutexAndStop = "") {
  SoundTemplate row;
  // The tests pass this same key along with a pointer to the row, as the key is not in the shipped
  // table.
  row.key = "Test:row";
  row.Name = names;
  row.MutexSoundID = mutex;
  row.MutexAndStopSoundID = mutexAndStop;
  row.Volume = 1;
  return row;
}

TEST_F(CommonTest, EffectsSwitchedOffPlayNothingAndLogNothing) {
  // The switch is checked before anything is logged or remembered, so a muted effect differs from
  // a failed one by its silence in the log.
  Voice::SetVoice(false);
  EXPECT_EQ(Common::PlaySoundEffect("Common:button"), -1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(Common::s_soundIds.empty());
  EXPECT_TRUE(Started().empty());
}

TEST_F(CommonTest, KeyWithoutARowIsLoggedAndPlaysNothing) {
  EXPECT_EQ(Common::PlaySoundEffect("Common:nope"), -1);
  EXPECT_EQ(log.Texts(engine::LogType::Warning), std::vector<std::string>{"not found SoundEffect key:Common:nope"});
  EXPECT_TRUE(Started().empty());
}

TEST_F(CommonTest, LanguageFolderComesFirstThenTheCommonFolder) {
  CurrentSettingAsset().Language = engine::SystemLanguage::Japanese;
  // Just the button clip gets a Japanese version, so the coin sound below has to fall back.
  AddClip("Audio/Japanese/button.ogg");
  // The exact ids rely on the sound state the fixture has reset: the first is 1025 and the next
  // one higher.
  EXPECT_EQ(Common::PlaySoundEffect("Common:button"), 1025);
  EXPECT_EQ(Common::s_localization_audio_path, "Audio/Japanese/");
  EXPECT_EQ(Common::PlaySoundEffect("Common:sound_golden"), 1026);  // only under "Audio/"
  EXPECT_EQ(Started(), (std::vector<std::string>{"Audio/Japanese/button", "Audio/getCoin"}));

  // The folder stays what the first effect fixed.
  CurrentSettingAsset().Language = engine::SystemLanguage::Thai;
  // The language is now Thai, but the stored folder is reused until it is reset.
  Common::PlaySoundEffect("Common:button");
  EXPECT_EQ(Started().back(), "Audio/Japanese/button");
}

// A coin's chime at every tap: the clip is read once, however often it plays.
TEST_F(CommonTest, AnEffectPlayedAgainAndAgainReadsItsClipOnce) {
  for (int tap = 0; tap < 5; ++tap) EXPECT_NE(Common::PlaySoundEffect("Common:sound_golden"), -1) << tap;
  EXPECT_EQ(Started().size(), 5u);
  EXPECT_EQ(device->loadedClipCount(), 1);
}

TEST_F(CommonTest, ClipMissingFromBothFoldersIsLogged) {
  // Removes the copy in the temporary root, not the shipped asset. The language is English from
  // SetUp, hence the first path in the warning.
  std::filesystem::remove(root.path() / "Audio" / "button.ogg");
  EXPECT_EQ(Common::PlaySoundEffect("Common:button"), -1);
  EXPECT_EQ(log.Texts(engine::LogType::Warning),
            std::vector<std::string>{"未找到  Audio Clip :Audio/English/button 和 Audio/button"});
}

TEST_F(CommonTest, TheLastIdOfAKeyIsTheOneAskedAbout) {
  const int first = Common::PlaySoundEffect("Common:sound_golden");
  const int second = Common::PlaySoundEffect("Common:sound_golden");
  EXPECT_NE(first, second);
  // The second play replaces the first id under the key. Stopping by key therefore ends the second
  // sound, and the first plays on, reachable by its id alone.
  EXPECT_EQ(Common::s_soundIds.at("Common:sound_golden"), second);
  EXPECT_TRUE(Common::IsPlaySoundEffect("Common:sound_golden"));
  Common::StopSoundEffect("Common:sound_golden");
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:sound_golden"));
  EXPECT_TRUE(Common::IsPlaySoundEffect(first));
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:button"));  // never played
}

TEST_F(CommonTest, AnEmptyClipNameIsPickedOneTimeInThree) {
  // Split at ":", the text gives three names: "button", an empty one and "getCoin".
  const SoundTemplate row = Row("button::getCoin");
  int empty = 0;
  // An empty pick returns -1. With one chance in three, 300 plays give about 100, and the bounds
  // accept 71 to 129.
  for (int i = 0; i < 300; ++i) empty += Common::PlaySoundEffect("Test:row", 0, false, 1, false, &row) == -1;
  EXPECT_GT(empty, 70);
  EXPECT_LT(empty, 130);
  EXPECT_EQ(log.Texts(engine::LogType::Warning).front(), "没有指定的音效资源-播放失败:Test:row");
}

TEST_F(CommonTest, ExclusionListsRefuseOrStopOtherSounds) {
  Common::PlaySoundEffect("Common:sound_golden");
  // One listed sound that is playing is enough to refuse the new one: the button is silent here,
  // the coin is not.
  const SoundTemplate refused = Row("button", "Common:button,Common:sound_golden");
  EXPECT_EQ(Common::PlaySoundEffect("Test:row", 0, false, 1, false, &refused), -1);
  EXPECT_TRUE(log.Contains("播放声音失败[被互斥掉了!]: Test:row"));

  // The other list works the opposite way: the coin, still playing after the refusal, is stopped
  // and the new sound starts.
  const SoundTemplate stopping = Row("button", "", "Common:sound_golden");
  EXPECT_NE(Common::PlaySoundEffect("Test:row", 0, false, 1, false, &stopping), -1);
  EXPECT_FALSE(Common::IsPlaySoundEffect("Common:sound_golden"));
}

TEST_F(CommonTest, OneShotsHaveNoId) {
  // Since no id is remembered, a one-shot cannot be stopped or paused by its key.
  Common::PlaySoundEffectOneShot("Common:button");
  EXPECT_TRUE(Common::s_soundIds.empty());
  ASSERT_EQ(device->events().size(), 1u);
  EXPECT_EQ(device->events()[0].kind, engine::AudioEvent::Kind::OneShot);
}

TEST_F(CommonTest, PausedKeysResume) {
  Common::PlaySoundEffect("Common:button");
  // A paused voice stays on the device, marked as paused, so it can be resumed.
  Common::PauseEffect("Common:button");
  ASSERT_EQ(device->Voices().size(), 1u);
  EXPECT_TRUE(device->Voices()[0].paused);
  Common::ResumeEffect("Common:button");
  // Pausing a key that never played must leave the other voice alone.
  Common::PauseEffect("Common:never");
  ASSERT_EQ(device->Voices().size(), 1u);
  EXPECT_FALSE(device->Voices()[0].paused);
}

TEST_F(CommonTest, BackgroundMusicFollowsTheMusicSwitch) {
  Voice::SetMusic(false, false);
  Common::PlayBackground("BGM:bg");
  EXPECT_TRUE(Started().empty());
  // Turning the music on does not bring back the refused request; it takes another PlayBackground,
  // hence a single start in the list.
  Voice::SetMusic(true, false);
  Common::PlayBackground("BGM:bg");
  EXPECT_EQ(Started(), std::vector<std::string>{"Audio/bg"});
}

TEST_F(CommonTest, ButtonsAndTogglesPlayTheButtonSound) {
  engine::GameObject* buttonObject = engine::World::CreateObject("Button");
  auto* button = buttonObject->AddComponent<engine::Button>();
  buttonObject->AddComponent<ButtonSoundEffect>();
  engine::GameObject* toggleObject = engine::World::CreateObject("Toggle");
  toggleObject->SetActive(false);  // it starts listening when the object first becomes active
  auto* toggle = toggleObject->AddComponent<engine::Toggle>();
  // The type is set while the object is inactive, because activation is when the component decides
  // what to listen to.
  toggleObject->AddComponent<ButtonSoundEffect>()->uiType = ButtonSoundEffect::UiType::Toggle;
  toggleObject->SetActive(true);

  button->Press();
  toggle->setIsOn(true);
  toggle->setIsOn(false);
  Voice::SetVoice(false);
  button->Press();
  // Four inputs give two sounds: the last press is muted, and the two setIsOn calls do not both
  // add one to that of the first press.
  EXPECT_EQ(Started(), (std::vector<std::string>{"Audio/button", "Audio/button"}));
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
