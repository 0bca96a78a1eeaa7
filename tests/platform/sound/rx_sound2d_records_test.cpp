// Effects from sound records: which of several clips plays, and the mutex lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/random.h"
#include "engine/task.h"
#include "tests/platform/sound/sound_fixture.h"

namespace {

class RecordsTest : public SoundTest {
 protected:
  // The clip chosen by each of `plays` record plays, by its name.
  std::vector<std::string> Choices(const SoundBaseInfo& info, int plays, int index = -1) {
    std::vector<std::string> names;
    for (int i = 0; i < plays; ++i) {
      // Index -1 leaves the choice to the record's play mode; the test of a given index passes 2
      // to fix it. The clip is read back from the channel, so a refused play would break this
      // helper: pass records whose clips exist.
      const int id = RXSound2D::PlaySoundEffect(info, index);
      names.push_back(RXSound2D::FindEffect(id)->Source->clip()->name());
    }
    return names;
  }
};

TEST_F(RecordsTest, NoRepetitionAlternatesBetweenTwoNames) {
  SoundBaseInfo info = Record("bg:button", "pair");
  info.PlayMode = "NoRepetitionRandom";
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    engine::Random::Seed(seed);
    // The last index is remembered per key, so it is cleared to start each seed without a past
    // choice.
    SoundState::Get().soundOrderIds.clear();
    const auto names = Choices(info, 6);
    // With two names, no repetition means strict alternation, such as bg, button, bg, whichever
    // comes first.
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]) << seed;
  }
}

TEST_F(RecordsTest, NoRepetitionAfterAnIndexPastTheNamesCanPickEitherName) {
  SoundBaseInfo info = Record("bg:button", "pair");
  info.PlayMode = "NoRepetitionRandom";
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    // The remembered index 5 matches neither of the two names, so it must not rule one out. Across
    // 20 seeds both have to turn up.
    SoundState::Get().soundOrderIds["pair"] = 5;  // remembered from a record with more names
    seen.insert(Choices(info, 1).front());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"bg", "button"}));
}

TEST_F(RecordsTest, InTurnCyclesFromARandomStart) {
  SoundBaseInfo info = Record("bg:button:getCoin", "three");
  // Four plays of three names, so the last one shows the wrap back to the start.
  const auto names = Choices(info, 4);
  const std::vector<std::string> order = {"bg", "button", "getCoin"};
  const auto start = std::find(order.begin(), order.end(), names[0]) - order.begin();
  // If the first choice is button, at index 1, the rest must be getCoin, bg and button again.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], order[(start + i) % 3]);
}

TEST_F(RecordsTest, AGivenIndexIsUsedAndNotRemembered) {
  SoundBaseInfo info = Record("bg:button:getCoin", "three");
  SoundState::Get().soundOrderIds["three"] = 0;
  // Index 2 is getCoin both times, and the remembered 0 stays, so the next play in turn moves on
  // to index 1.
  EXPECT_EQ(Choices(info, 2, 2), (std::vector<std::string>{"getCoin", "getCoin"}));
  EXPECT_EQ(SoundState::Get().soundOrderIds["three"], 0);
  EXPECT_EQ(Choices(info, 1), std::vector<std::string>{"button"});  // in turn from the remembered 0
}

TEST_F(RecordsTest, AnEmptyChosenNameIsRefused) {
  // Refused with -1, and the warning carries the record's key, since there is no clip name to
  // report.
  EXPECT_EQ(RXSound2D::PlaySoundEffect(Record("", "silent")), -1);
  EXPECT_EQ(warnings, std::vector<std::string>{"没有指定的音效资源-播放失败:silent"});
}

TEST_F(RecordsTest, AMutexKeyThatPlaysBlocksAndStopsNothing) {
  // Five seconds, so the drum is certainly still playing when the bell is tried.
  device->SetClipLength("Audio/bg", 5.0f);
  const int drum = RXSound2D::PlaySoundEffect(Record("bg", "drum"));
  SoundBaseInfo bell = Record("button", "bell");
  // The keys are separated by commas. "gong" has not been played, so the match has to come from
  // the second entry; one playing key is enough to refuse the bell.
  bell.MutexSoundID = "gong,drum";
  EXPECT_EQ(RXSound2D::PlaySoundEffect(bell), -1);
  EXPECT_TRUE(RXSound2D::IsPlaying(drum));
  EXPECT_NE(std::find(infos.begin(), infos.end(), "播放声音失败[被互斥掉了!]: bell"), infos.end());
}

TEST_F(RecordsTest, MutexAndStopKeysStopEvenWhenTheNewClipIsMissing) {
  device->SetClipLength("Audio/bg", 5.0f);
  const int drum = RXSound2D::PlaySoundEffect(Record("bg", "drum"));
  SoundBaseInfo bell = Record("nowhere", "bell");
  bell.MutexAndStopSoundID = "drum";
  // The stop list is carried out before the clip is loaded, so the drum is silenced even though
  // the bell itself fails with -1.
  EXPECT_EQ(RXSound2D::PlaySoundEffect(bell), -1);
  EXPECT_FALSE(RXSound2D::IsPlaying(drum));
}

TEST_F(RecordsTest, TheLastIdOfAKeyIsKept) {
  const int first = RXSound2D::PlaySoundEffect(Record("button", "tap"));
  const int second = RXSound2D::PlaySoundEffect(Record("button", "tap"));
  // The map holds one id per key: the second play, 1026, replaces 1025, so a lookup by key reaches
  // the newest play.
  EXPECT_EQ(SoundState::Get().soundIds["tap"], second);
  EXPECT_NE(first, second);
}

TEST_F(RecordsTest, TheEffectTaskStoresItsIdForTheKey) {
  // No frame is stepped before the check, so the id must be stored within the start call itself.
  engine::TaskRunner::Start(RXSound2D::PlaySoundEffectAsync(Record("button", "tap"), -1));
  EXPECT_EQ(SoundState::Get().soundIds["tap"], 1025);
  engine::TaskRunner::Start(RXSound2D::PlaySoundEffectAsync(Record("nowhere", "tap"), -1));
  EXPECT_EQ(warnings, std::vector<std::string>{"未找到  Audio Clip :Audio/English/nowhere 和 Audio/nowhere"});
}

}  // namespace
