/*
 * Checks when particle effects start, loop and report their stop, and that scene JSON can
 * configure effects and video players. The fixture gives each test a temporary resource folder
 * with one clip and resets the engine time. Tests then move on in 0.05 s frames and read the
 * effect's state between runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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
    // The resource root is global, so the old one is saved before it is replaced and put back in
    // TearDown, after the world is cleared.
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(dir_.path() / "Video");
    std::filesystem::copy_file(std::filesystem::path(ENGINE_FIXTURES) / "Video/steps.webm", dir_.path() / "Video/intro.webm");
    engine::Resources::SetRoot(dir_.path());
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::World::Clear();
    engine::Resources::SetRoot(previousRoot_);
  }
  static void RunSeconds(float seconds) {
    // The half added before the cast rounds to the nearest step, so 0.7 s gives 14 steps even if
    // the product falls just under 14.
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
  // Nobody called Play: adding the component to an active object has started it.
  EXPECT_TRUE(effect->isPlaying());
  RunSeconds(0.4f);
  EXPECT_TRUE(object->activeSelf());
  // 0.6 s in all, past the 0.5 s duration. The callback switches off the effect's own object while
  // the stop is being reported, so the effect has to cope with that.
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
  // Leaves the effect 0.2 s into its fourth round. With the loop off, it still plays at 3.9 s and
  // is over at 4.1 s.
  RunSeconds(3.2f);
  EXPECT_TRUE(effect->isPlaying());
  effect->setLoop(false);
  RunSeconds(0.7f);
  EXPECT_TRUE(effect->isPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(effect->isPlaying());
  effect->Stop();  // nothing playing: no second report
  // The rounds completed while looping were not reported as stops; only the real end was.
  EXPECT_EQ(stops, 1);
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
  // The object is active, so it is playOnAwake being false that keeps the effect still.
  EXPECT_FALSE(effect->isPlaying());
  auto* video = object->GetComponent<VideoPlayer>();
  EXPECT_EQ(video->clip(), "intro");
  EXPECT_TRUE(video->isLooping());
}
