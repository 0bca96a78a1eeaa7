/*
 * Drives an audio source against a recording device and checks what reaches it. A test sets up the
 * source, steps the frame loop for some seconds and then reads the device back. The event log
 * shows what the source asked for and in which order, while the voice list shows what is sounding
 * now and at what gain. Most state is checked on both sides, because a source can count as playing
 * while the device has heard nothing yet.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio_types.h"
#include "engine/game_object.h"
#include "tests/engine/audio/audio_fixture.h"

using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using Kind = engine::AudioEvent::Kind;

namespace {

// Keeps only kind and clip name, so a whole sequence compares in one expectation. Gain, loop flag
// and start time are checked event by event where they matter.
std::vector<std::pair<Kind, std::string>> Summary(const std::vector<AudioEvent>& events) {
  std::vector<std::pair<Kind, std::string>> out;
  for (const auto& e : events) out.emplace_back(e.kind, e.clip);
  return out;
}

}  // namespace

// The two clips differ in length on purpose: 3 s outlasts the short runs below, while 0.3 s ends
// within them. The source is a plain pointer to a component of a world object, so it must not be
// used once that object is destroyed.
class AudioSourceTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AddClip("Audio/bg", 3);
    AddClip("Audio/button", 0.3f);
    source = engine::World::CreateObject("Sound")->AddComponent<AudioSource>();
  }
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, RecordsPlaysLoopsOneShotsAndStops) {
  source->setClip(AudioClip::Load("Audio/bg"));
  source->setLoop(true);
  source->setVolume(0.8f);
  source->Play();
  source->PlayOneShot(AudioClip::Load("Audio/button"), 0.5f);
  // Half a second is past the 0.3 s button, so only the looping clip still has a voice when Stop
  // comes.
  RunSeconds(0.5f);
  source->Stop();

  EXPECT_EQ(Summary(device().events()), (std::vector<std::pair<Kind, std::string>>{
                                            {Kind::Play, "Audio/bg"},
                                            {Kind::OneShot, "Audio/button"},
                                            {Kind::Stop, "Audio/bg"},  // the one-shot had already ended
                                        }));
  EXPECT_TRUE(device().events()[0].loop);
  EXPECT_FLOAT_EQ(device().events()[0].gain, 0.8f);
  // A one-shot's gain is its own scale times the source's volume: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(device().events()[1].gain, 0.4f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(device().Voices().empty());
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLength) {
  source->setClip(AudioClip::Load("Audio/button"));
  source->Play();
  // The clip is 0.3 s long: at 0.2 s it must still sound, at 0.4 s it must have ended without a
  // Stop call.
  RunSeconds(0.2f);
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());

  source->setLoop(true);
  source->Play();
  // Two seconds are more than six lengths of the clip, so only looping can keep it playing.
  RunSeconds(2);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingAndStartsWhenDue) {
  source->setClip(AudioClip::Load("Audio/bg"));
  source->PlayDelayed(0.5f);
  // The source says it is playing from the moment of the call, although the device gets no event
  // until the delay is over.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(device().events().empty());

  // This uses 0.3 s of the 0.5 s delay. If the paused second counted, the clip would start during
  // it; as it does not, 0.2 s remain and the 0.3 s run after UnPause covers them.
  RunSeconds(0.3f);
  source->Pause();  // the delay waits too
  RunSeconds(1);
  EXPECT_TRUE(device().events().empty());
  source->UnPause();
  RunSeconds(0.3f);
  ASSERT_EQ(device().events().size(), 1u);
  EXPECT_EQ(device().events()[0].kind, Kind::Play);
  // Due at 0.3 + 1 + 0.2 = 1.5 s. The tolerance accepts 1.49 to 1.71, so a start noticed a little
  // late still passes, but one that ignored the pause does not.
  EXPECT_NEAR(device().events()[0].time, 1.6f, 0.11f);

  source->PlayDelayed(5);
  source->Stop();
  // Six seconds reach past the five of the delay. Had Stop left the delay pending, a Play would
  // follow the Stop in the log.
  RunSeconds(6);
  EXPECT_EQ(device().events().back().kind, Kind::Stop);  // the delayed start never came
}

TEST_F(AudioSourceTest, PauseFreezesTheClipUntilUnpaused) {
  source->setClip(AudioClip::Load("Audio/button"));
  source->Play();
  RunSeconds(0.1f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  // The pause is far longer than the clip, so a playing time that went on counting would have
  // ended it by now.
  RunSeconds(2);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(0.1f);
  EXPECT_TRUE(source->isPlaying());  // 0.2 s of its 0.3 s played
  // Brings the time played to 0.4 s, past the clip's end. Running out by itself adds no Stop
  // event, which is why the expected list closes with Resume.
  RunSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Summary(device().events()), (std::vector<std::pair<Kind, std::string>>{
                                            {Kind::Play, "Audio/button"},
                                            {Kind::Pause, "Audio/button"},
                                            {Kind::Resume, "Audio/button"},
                                        }));
}

TEST_F(AudioSourceTest, VolumeMuteAndListenerVolumeReachTheDevice) {
  source->setClip(AudioClip::Load("Audio/bg"));
  source->setLoop(true);
  source->Play();
  source->PlayOneShot(AudioClip::Load("Audio/bg"), 0.5f);
  // Set after both voices have started, so the change has to reach running voices too. The
  // one-shot keeps its own scale: 0.6 * 0.5 = 0.3.
  source->setVolume(0.6f);
  ASSERT_EQ(device().Voices().size(), 2u);
  EXPECT_FLOAT_EQ(device().Voices()[0].gain, 0.6f);
  EXPECT_FLOAT_EQ(device().Voices()[1].gain, 0.3f);

  source->setMute(true);
  EXPECT_FLOAT_EQ(device().Voices()[0].gain, 0);
  EXPECT_FLOAT_EQ(device().Voices()[1].gain, 0);
  EXPECT_TRUE(source->isPlaying());  // muted is still playing

  // Volume is clamped to 1 at the top.
  source->setVolume(7);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  // The listener's volume is set on the class, not on an object, and arrives as the device's
  // master volume instead of being multiplied into the voices.
  engine::AudioListener::setVolume(0);
  EXPECT_FLOAT_EQ(device().masterVolume(), 0);
  engine::AudioListener::setVolume(1);
  EXPECT_FLOAT_EQ(device().masterVolume(), 1);
}

TEST_F(AudioSourceTest, LowPassFilterFollowsItsCutoffAndGoesWithTheComponent) {
  source->setClip(AudioClip::Load("Audio/bg"));
  source->setLoop(true);
  source->Play();
  EXPECT_EQ(device().Voices()[0].lowPassHz, std::nullopt);

  // Added while the clip sounds: the running voice takes the filter's default cutoff at once, with
  // no frame step between.
  auto* filter = source->gameObject().AddComponent<engine::AudioLowPassFilter>();
  EXPECT_EQ(device().Voices()[0].lowPassHz, engine::AudioLowPassFilter::kDefaultCutoffHz);
  filter->setCutoffFrequency(800);
  EXPECT_EQ(device().Voices()[0].lowPassHz, 800);
  // A cutoff below the minimum is raised to it, and the next Play must start with that clamped
  // value.
  filter->setCutoffFrequency(-5);
  EXPECT_EQ(filter->cutoffFrequency(), engine::AudioLowPassFilter::kMinCutoffHz);

  source->Play();  // a new start picks the filter up too
  EXPECT_EQ(device().Voices()[0].lowPassHz, engine::AudioLowPassFilter::kMinCutoffHz);

  // Without its filter the voice goes back to having no cutoff at all, not to the default one. The
  // check comes after a frame step.
  engine::World::Destroy(filter);
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(device().Voices()[0].lowPassHz, std::nullopt);
}

TEST_F(AudioSourceTest, ADisabledOrDestroyedSourceFallsSilent) {
  source->setClip(AudioClip::Load("Audio/bg"));
  source->Play();
  // No time passes after Play, so the silence comes from disabling and not from the 3 s clip
  // running out.
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(device().Voices().empty());

  source->setEnabled(true);
  source->Play();
  engine::World::Destroy(&source->gameObject());
  // From here on only the device is asked, since the source goes with its object.
  engine::FrameLoop::Step(0.1f);
  EXPECT_TRUE(device().Voices().empty());
}

TEST_F(AudioSourceTest, SceneFilesDeclareSourcesAndFilters) {
  // Comes before Instantiate, which has to find the component types by the names in the JSON.
  engine::RegisterAudioTypes();
  const auto objectTemplate = nlohmann::json::parse(R"({"name": "Music", "components": [
      {"type": "AudioSource", "clip": "Audio/bg", "loop": true, "volume": 0.5},
      {"type": "AudioLowPassFilter", "cutoffFrequency": 800},
      {"type": "AudioListener"}]})");
  engine::GameObject* music = engine::World::Instantiate(objectTemplate);
  ASSERT_TRUE(music);
  auto* configured = music->GetComponent<AudioSource>();
  ASSERT_TRUE(configured);
  ASSERT_TRUE(configured->clip());
  EXPECT_EQ(configured->clip()->path(), "Audio/bg");
  EXPECT_TRUE(configured->loop());
  EXPECT_FLOAT_EQ(configured->volume(), 0.5f);
  EXPECT_FLOAT_EQ(music->GetComponent<engine::AudioLowPassFilter>()->cutoffFrequency(), 800);
  EXPECT_TRUE(music->GetComponent<engine::AudioListener>());
}
