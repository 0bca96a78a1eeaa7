// Effect channels: ids, reuse of idle channels, the pool, stops, pauses and the mute gate.
#include <gtest/gtest.h>

#include "tests/platform/sound/sound_fixture.h"

namespace {

class EffectsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The short length makes the button clip the one that ends quickly. Tests that need a busy
    // channel play "bg" instead or set a longer length.
    device->SetClipLength("Audio/button", 0.01f);  // over within the first frame after it starts
    clip = RXSound2D::LoadAudioClip("button");
    ASSERT_NE(clip, nullptr);
  }
  int Play() { return RXSound2D::PlayEffect(clip, Record("button")); }
  AudioClipRef clip;
};

TEST_F(EffectsTest, IdsCountUpFrom1025WhetherOrNotAChannelIsReused) {
  EXPECT_EQ(Play(), 1025);
  EXPECT_EQ(Play(), 1026);
  // A frame is 1/60 s unless a step is given, so this is a third of a second: the clips are over
  // and the channels old enough to be taken again.
  Frames(20);
  EXPECT_EQ(Play(), 1027);  // reuses an idle channel
  EXPECT_EQ(sourceCount(), 3);  // the music and two effect channels
}

TEST_F(EffectsTest, AnEndedChannelIsReusedOnlyOnceOlderThanATenthOfASecond) {
  const int first = Play();
  // The clip of 0.01 s is over after this step of 0.05 s, but the channel is still younger than
  // 0.1 s, so the next play has to open another one.
  Frames(1, 0.05f);
  EXPECT_FALSE(RXSound2D::IsPlaying(first));
  const int second = Play();  // the ended channel is too young
  EXPECT_EQ(sourceCount(), 3);
  EXPECT_NE(RXSound2D::FindEffect(first), nullptr);

  Frames(1, 0.15f);  // 0.2 s after the first
  // The second channel, 0.15 s old, is idle as well, yet the first one is taken. Its old id
  // therefore finds nothing any more, while the second id still finds its channel.
  const int third = Play();
  EXPECT_EQ(sourceCount(), 3);
  EXPECT_EQ(RXSound2D::FindEffect(first), nullptr);
  EXPECT_FALSE(RXSound2D::IsPlaying(first));
  EXPECT_NE(RXSound2D::FindEffect(second), nullptr);
  EXPECT_EQ(RXSound2D::FindEffect(third)->KeyEffectId, third);
}

TEST_F(EffectsTest, OnlyTheFirstTwoChannelsArePooled) {
  const AudioClipRef longClip = RXSound2D::LoadAudioClip("bg");
  const int a = RXSound2D::PlayEffect(longClip, Record("bg"));
  const int b = RXSound2D::PlayEffect(longClip, Record("bg"));
  const int c = Play();  // both pool channels busy: a third, outside the pool
  EXPECT_TRUE(RXSound2D::FindEffect(a)->IsInPool);
  EXPECT_TRUE(RXSound2D::FindEffect(b)->IsInPool);
  EXPECT_FALSE(RXSound2D::FindEffect(c)->IsInPool);
  // The music source and three effect channels.
  EXPECT_EQ(sourceCount(), 4);

  // 70 frames are about 1.17 s. The two long clips are still tracked afterwards; the button clip
  // ended long ago, and its channel lies outside the pool, so it is destroyed together with its
  // source.
  Frames(70);  // past the first check after a second: the third has ended and goes
  EXPECT_EQ(RXSound2D::FindEffect(c), nullptr);
  EXPECT_EQ(sourceCount(), 3);
  EXPECT_NE(RXSound2D::FindEffect(a), nullptr);
}

TEST_F(EffectsTest, WithOnlyThePoolTrackedTheCheckDestroysNothing) {
  Play();
  Play();
  // 130 frames are about 2.17 s, time enough for the check to come round twice. Both clips have
  // ended, but their channels belong to the pool and stay.
  Frames(130);
  EXPECT_EQ(sourceCount(), 3);
}

TEST_F(EffectsTest, ImmediateStopKeepsAPoolChannelButRemovesAnOther) {
  const AudioClipRef longClip = RXSound2D::LoadAudioClip("bg");
  const int a = RXSound2D::PlayEffect(longClip, Record("bg"));
  RXSound2D::PlayEffect(longClip, Record("bg"));
  const int c = RXSound2D::PlayEffect(longClip, Record("bg"));
  // The pool channel falls silent but stays findable by its id, ready for reuse. The third channel
  // is forgotten at once.
  RXSound2D::StopEffect(a, true);
  RXSound2D::StopEffect(c, true);
  ASSERT_NE(RXSound2D::FindEffect(a), nullptr);
  EXPECT_FALSE(RXSound2D::IsPlaying(a));
  EXPECT_EQ(RXSound2D::FindEffect(c), nullptr);
  // The source of the removed channel is counted after a frame, which leaves the music and the two
  // pool channels.
  Frames(1);
  EXPECT_EQ(sourceCount(), 3);
}

TEST_F(EffectsTest, AFadedStopPlaysOnUntilItsFadeEnds) {
  SoundBaseInfo info = Record("bg");
  info.FadeOutTime = 0.5f;
  const int id = RXSound2D::PlayEffect(RXSound2D::LoadAudioClip("bg"), info);
  RXSound2D::StopEffect(id, false);
  // 15 frames are 0.25 s, half of the fade of 0.5 s, so a volume falling from 1 stands near 0.5
  // and the effect still counts as playing.
  Frames(15);
  EXPECT_TRUE(RXSound2D::IsPlaying(id));
  EXPECT_NEAR(RXSound2D::FindEffect(id)->Source->volume(), 0.5f, 0.05f);
  // 31 frames in all, about 0.52 s: the fade is over, and the stop takes effect with its end.
  Frames(16);
  EXPECT_FALSE(RXSound2D::IsPlaying(id));
}

TEST_F(EffectsTest, AClipStillPlayingOnAnotherChannelKeepsItsData) {
  device->SetClipLength("Audio/button", 0.3f);
  std::weak_ptr<engine::AudioClip> shared;
  {
    const AudioClipRef once = RXSound2D::LoadAudioClip("button");
    shared = once;
    RXSound2D::PlayEffect(once, Record("button"));  // first channel, over at 0.3 s
    Frames(12);
    RXSound2D::PlayEffect(once, Record("button"));  // second channel, plays until 0.5 s
  }
  Frames(9);  // 0.35 s: the first channel is idle and still holds the clip
  // Giving the first channel a new clip lets go of the old one. The second channel started that
  // same clip at 0.2 s and needs it until 0.5 s, so its sample data must stay loaded.
  RXSound2D::PlayEffect(RXSound2D::LoadAudioClip("bg"), Record("bg"));  // takes the first channel
  ASSERT_FALSE(shared.expired());
  EXPECT_EQ(shared.lock()->loadState(), engine::AudioDataLoadState::Loaded);
  // Ids start at 1025, so 1026 is the second play of the button clip.
  EXPECT_TRUE(RXSound2D::IsPlaying(1026));
}

TEST_F(EffectsTest, PauseAndResumeByIdAndByKey) {
  SoundBaseInfo info = Record("bg", "Common:sound_golden");
  const int id = RXSound2D::PlaySoundEffect(info);
  RXSound2D::PauseEffect(id);
  // A paused effect does not count as playing, yet it remains tracked. Code that looks for idle
  // channels must test the pause flag too, or it would take this one.
  EXPECT_TRUE(RXSound2D::FindEffect(id)->IsPause);
  EXPECT_FALSE(RXSound2D::IsPlaying(id));
  Frames(20);
  const int other = Play();  // a paused channel is never taken
  EXPECT_NE(RXSound2D::FindEffect(id), nullptr);
  EXPECT_NE(other, id);
  // Paused by id but resumed by key: both must lead to the same channel, as the id read back
  // through the key confirms.
  RXSound2D::ResumeEffect("Common:sound_golden");
  EXPECT_TRUE(RXSound2D::IsPlaySoundEffect("Common:sound_golden"));
  EXPECT_FALSE(RXSound2D::FindEffect(id)->IsPause);
  EXPECT_EQ(RXSound2D::GetAudioInfo("Common:sound_golden")->KeyEffectId, id);
  EXPECT_EQ(RXSound2D::GetAudioInfo("never played"), nullptr);
  RXSound2D::StopSoundEffect("Common:sound_golden");
  EXPECT_FALSE(RXSound2D::IsPlaySoundEffect("Common:sound_golden"));
}

TEST_F(EffectsTest, MutedEffectsStartNothingAndTheMusicStillPlays) {
  RXSound2D::SetMuteSoundEffect(true);
  // The refusal is the id -1, and no channel is opened. The one-shot below is dropped as well, so
  // the music is the single source and the single play event.
  EXPECT_EQ(Play(), -1);
  RXSound2D::PlayEffectOneShot(clip, Record("button"));
  RXSound2D::PlayBackground(Record("bg"));
  EXPECT_EQ(sourceCount(), 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"Play Audio/bg"});
  EXPECT_EQ(engine::Prefs::GetInt("isSound2DMuteSoundEffect"), 1);
  RXSound2D::SetMuteSoundEffect(false);
  // The refused play used up no id, so the first real one still gets 1025.
  EXPECT_EQ(Play(), 1025);
}

TEST_F(EffectsTest, OneShotsPlayOnTheMusicSourceUntracked) {
  SoundBaseInfo info = Record("button");
  info.Volume = 0.5f;
  RXSound2D::PlayEffectOneShot("button", info);
  RXSound2D::PlaySoundEffectOneShot(info);
  EXPECT_EQ(Played(), (std::vector<std::string>{"OneShot Audio/button", "OneShot Audio/button"}));
  // The record's volume of 0.5 reaches the device as the gain of the shot.
  EXPECT_FLOAT_EQ(device->events().front().gain, 0.5f);
  // No effect channel was opened, so there is no id by which a shot could be stopped or paused
  // later.
  EXPECT_EQ(sourceCount(), 1);
}

TEST_F(EffectsTest, FadeInStartsAfterTheDelay) {
  SoundBaseInfo info = Record("bg");
  info.Delay = 0.5f;
  info.FadeInTime = 0.5f;
  // Curve 6 is InOutQuad, which gives 2t² in its first half.
  info.FadeInCurveId = 6;
  const int id = RXSound2D::PlayEffect(RXSound2D::LoadAudioClip("bg"), info);
  engine::AudioSource* source = RXSound2D::FindEffect(id)->Source.get();
  Frames(15);
  // 0.25 s in, half of the delay: the volume is already held at 0, so nothing can be heard at full
  // level when the clip begins.
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_TRUE(device->Voices().empty());  // still waiting for its delay
  // 38 frames are about 0.633 s, or 0.133 s into the fade. That makes t about 0.27 and the volume
  // about 0.14, inside the tolerance around 0.125.
  Frames(15 + 8);                         // a quarter into the fade: InOutQuad gives 1/8
  EXPECT_NEAR(source->volume(), 0.125f, 0.03f);
  // 63 frames are 1.05 s, past the delay and the fade together.
  Frames(25);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);

  info.Delay = 0.25f;
  // With no fade-in the volume has to be full once the delay of 0.25 s, 15 frames, is over.
  info.FadeInTime = 0;
  const int direct = RXSound2D::PlayEffect(RXSound2D::LoadAudioClip("bg"), info);
  Frames(16);
  EXPECT_FLOAT_EQ(RXSound2D::FindEffect(direct)->Source->volume(), 1.0f);
}

TEST_F(EffectsTest, WithoutAPlayerEffectsAnswerNeutrally) {
  // Destroys the player, so the static calls below run without an instance. Playing answers -1 and
  // the lookups false or null; stopping the effects is silent, and just the two background fade
  // calls leave a warning.
  engine::World::Clear();
  EXPECT_EQ(RXSound2D::Instance(), nullptr);
  EXPECT_EQ(Play(), -1);
  EXPECT_FALSE(RXSound2D::IsPlaying(1025));
  EXPECT_EQ(RXSound2D::FindEffect(1025), nullptr);
  RXSound2D::StopAllEffect(true);
  RXSound2D::SetBackgroundFade(true, 0.2f, 800);
  RXSound2D::RemoveBackgroundFade();
  EXPECT_EQ(warnings, (std::vector<std::string>{"SetBackgroundFade instance is null",
                                                "RemoveBackgroundFade instance is null"}));
}

TEST_F(EffectsTest, ASecondPlayerStaysInert) {
  auto* second = engine::World::CreateObject("Second")->AddComponent<RXSound2D>();
  EXPECT_EQ(RXSound2D::Instance(), player);
  // The second player gets no audio source and does not replace the instance, so effects still go
  // to the first: its music source plus one channel makes two.
  EXPECT_EQ(second->gameObject().GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_EQ(Play(), 1025);
  EXPECT_EQ(sourceCount(), 2);
}

TEST_F(EffectsTest, PositionalEffectsUseTheObjectsOwnSources) {
  engine::GameObject* statue = engine::World::CreateObject("Statue");
  SoundBaseInfo info = Record("getCoin");
  info.Volume = 0.7f;
  RXSound2D::PlaySoundEffect3D(statue, info, 2, 30, 0);  // no source yet: one is added
  RXSound2D::PlaySoundEffect3D(statue, info, 2, 30, 0);  // and then reused
  auto* source = statue->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  // One component after two plays: the second found the source that the first had added.
  EXPECT_EQ(statue->components().size(), 1u);
  EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(source->maxDistance(), 30);
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_EQ(source->clip()->path(), "Audio/English/getCoin");
  EXPECT_TRUE(source->isPlaying());
  // An argument of 5 leaves the object's one source playing, while -1 stops it.
  RXSound2D::StopSoundEffect3D(statue, 5);
  EXPECT_TRUE(source->isPlaying());
  RXSound2D::StopSoundEffect3D(statue, -1);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
