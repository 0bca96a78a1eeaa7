#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/effects/particle_effect.h"
#include "engine/effects/register_effect_types.h"
#include "engine/effects/video_player.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/temp_dir.h"

using engine::ParticleEffect;
using engine::VideoPlayer;

class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(dir_.path() / "Video");
    std::ofstream(dir_.path() / "Video/intro.json") << R"({"frameCount": 20, "frameRate": 10})";
    std::ofstream(dir_.path() / "Video/empty.json") << R"({"frameCount": 0, "frameRate": 10})";
    engine::Resources::SetRoot(dir_.path());
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::World::Clear();
    engine::Resources::SetRoot(previousRoot_);
  }
  static void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) engine::FrameLoop::Step(0.05f);
  }

 private:
  TempDir dir_;
  std::filesystem::path previousRoot_;
};

TEST_F(Effects, AParticleEffectPlaysOnActivationAndReportsItsStop) {
  auto* object = engine::World::CreateObject("buildEffect_0");
  auto* effect = object->AddComponent<ParticleEffect>();
  effect->setDuration(0.5f);
  // As the coin pickup does: deactivate itself once the effect has stopped.
  effect->onStopped = [](ParticleEffect& stopped) { stopped.gameObject().SetActive(false); };
  EXPECT_TRUE(effect->isPlaying());
  RunSeconds(0.4f);
  EXPECT_TRUE(object->activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_FALSE(object->activeSelf());

  object->SetActive(true);  // reused from the pool: plays again
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_FLOAT_EQ(effect->time(), 0);
}

TEST_F(Effects, ALoopingEffectFinishesItsRoundOnceTheLoopIsTurnedOff) {
  auto* effect = engine::World::CreateObject("Coin")->AddComponent<ParticleEffect>();
  effect->setDuration(1);
  effect->setLoop(true);
  int stops = 0;
  effect->onStopped = [&stops](ParticleEffect&) { ++stops; };
  effect->Play();
  RunSeconds(3.2f);
  EXPECT_TRUE(effect->isPlaying());
  effect->setLoop(false);
  RunSeconds(0.7f);
  EXPECT_TRUE(effect->isPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(effect->isPlaying());
  effect->Stop();  // nothing playing: no second report
  EXPECT_EQ(stops, 1);
}

TEST_F(Effects, VideoFramesFollowTheClockAndTheEndIsReported) {
  auto* video = engine::World::CreateObject("Movie")->AddComponent<VideoPlayer>();
  ASSERT_TRUE(video->setClip("intro"));
  EXPECT_DOUBLE_EQ(video->length(), 2.0);
  std::vector<long> frames;
  int ends = 0;
  video->setSendFrameReadyEvents(true);
  video->frameReady = [&frames](VideoPlayer&, long frame) { frames.push_back(frame); };
  video->loopPointReached = [&ends](VideoPlayer&) { ++ends; };
  EXPECT_EQ(video->frame(), -1);

  video->Play();
  RunSeconds(1.02f);
  EXPECT_EQ(video->frame(), 10);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 10);

  video->Pause();
  RunSeconds(1);
  EXPECT_EQ(video->frame(), 10);
  EXPECT_TRUE(video->isPaused());
  video->Play();
  RunSeconds(1.2f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(video->frame(), 19);  // stays on the last frame

  video->setLooping(true);
  video->Play();
  RunSeconds(4.1f);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(video->isPlaying());

  video->Stop();
  EXPECT_EQ(video->frame(), -1);
  EXPECT_DOUBLE_EQ(video->time(), 0);
}

TEST_F(Effects, VideoSeekingAndSourcesWithoutALength) {
  auto* video = engine::World::CreateObject("Movie")->AddComponent<VideoPlayer>();
  ASSERT_TRUE(video->setClip("intro"));
  video->setTime(1.55);
  EXPECT_EQ(video->frame(), 15);
  video->setFrame(4);
  EXPECT_DOUBLE_EQ(video->time(), 0.4);
  video->setTime(99);
  EXPECT_EQ(video->frame(), 19);
  video->setTime(-3);
  EXPECT_EQ(video->frame(), 0);

  EXPECT_FALSE(video->setClip("empty"));
  EXPECT_FALSE(video->setClip("missing"));
  video->Play();
  EXPECT_FALSE(video->isPlaying());  // no source

  int ends = 0;
  video->loopPointReached = [&ends](VideoPlayer&) { ++ends; };
  video->setUrl("https://example.invalid/intro.mp4");
  video->Play();
  RunSeconds(10);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_EQ(ends, 0);
}

TEST_F(Effects, SceneFilesDeclareEffects) {
  engine::RegisterEffectTypes();
  engine::GameObject* object = engine::World::Instantiate(nlohmann::json::parse(R"({"name": "Fx", "components": [
      {"type": "ParticleEffect", "duration": 2, "loop": true, "playOnAwake": false},
      {"type": "VideoPlayer", "clip": "intro", "loop": true}]})"));
  ASSERT_TRUE(object);
  auto* effect = object->GetComponent<ParticleEffect>();
  EXPECT_FLOAT_EQ(effect->duration(), 2);
  EXPECT_TRUE(effect->loop());
  EXPECT_FALSE(effect->isPlaying());
  auto* video = object->GetComponent<VideoPlayer>();
  EXPECT_EQ(video->clip(), "intro");
  EXPECT_TRUE(video->isLooping());
}
