/*
 * Plays skeleton animations on a simulated clock and checks when they complete, what the journal
 * records and what is refused. The fixture writes small data files that give each animation a
 * duration, and those durations decide when onComplete fires. Time moves through FrameLoop::Step.
 * The journal, the resource root and the game time are static, so the fixture sets them up and
 * puts the journal and root back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/skeleton_types.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/temp_dir.h"

using engine::SkeletonAnimation;
using engine::SkeletonJournal;
using engine::SkeletonRecord;
using engine::TrackEntry;

class Skeletons : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(dir_.path() / "Skeletons");
    // The numbers are durations in seconds, and the zero-length blink covers a loop that could
    // otherwise complete without end. In broken.json the animations are a list, so no name leads
    // to a duration.
    std::ofstream(dir_.path() / "Skeletons/monk.json")
        << R"({"animations": {"actor_walk": 0.8, "actor_salute1": 1.5, "actor_blink": 0}})";
    std::ofstream(dir_.path() / "Skeletons/broken.json") << R"({"animations": [1, 2]})";
    engine::Resources::SetRoot(dir_.path());
    engine::Time::Reset();
    SkeletonJournal::Keep(true);
    auto* figure = engine::World::CreateObject("Figure");
    front = engine::World::CreateObject("Front", figure)->AddComponent<SkeletonAnimation>();
    front->setSkeletonName("monk");
  }
  void TearDown() override {
    SkeletonJournal::Keep(false);
    engine::World::Clear();
    engine::Resources::SetRoot(previousRoot_);
  }
  // Steps in frames of 0.1 s. Adding 0.5 rounds to the nearest frame count, since seconds * 10 may
  // land just below a whole number and the cast would then drop a frame.
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine::FrameLoop::Step(0.1f);
  }

  SkeletonAnimation* front = nullptr;

 private:
  TempDir dir_;
  std::filesystem::path previousRoot_;
};

TEST_F(Skeletons, CompletionComesAfterTheDurationFromTheData) {
  int completions = 0;
  auto entry = front->SetAnimation(0, "actor_salute1", false);
  ASSERT_TRUE(entry);
  entry->onComplete = [&](TrackEntry&) { ++completions; };
  // 1.4 s falls just short of the 1.5 s duration, and the next 0.2 s carries the time past it.
  RunSeconds(1.4f);
  EXPECT_EQ(completions, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(completions, 1);
  RunSeconds(3);
  EXPECT_EQ(completions, 1);  // a single play completes once and holds its last pose
  EXPECT_EQ(front->CurrentAnimation(), "actor_salute1");
}

TEST_F(Skeletons, ALoopCompletesEveryRoundAndTimeScalesStack) {
  int completions = 0;
  auto entry = front->SetAnimation(0, "actor_walk", true);
  entry->onComplete = [&](TrackEntry&) { ++completions; };
  RunSeconds(2.5f);  // 0.8 s a round
  // 2.5 / 0.8 is 3.125, so three rounds are finished and a fourth has begun.
  EXPECT_EQ(completions, 3);

  front->setTimeScale(2);
  entry->timeScale = 0.5f;
  RunSeconds(0.8f);
  // The two scales multiply: 2 * 0.5 = 1, so the total is 3.3 s, or 4.125 rounds. With the
  // figure's scale alone it would be 4.1 s and five rounds, and with the entry's alone 2.9 s and
  // three.
  EXPECT_EQ(completions, 4);

  engine::Time::setTimeScale(0);  // game time stopped: so is the figure
  RunSeconds(5);
  EXPECT_EQ(completions, 4);
  engine::Time::setTimeScale(1);
}

TEST_F(Skeletons, ACompletionHandlerMayStartTheNextAnimation) {
  auto salute = front->SetAnimation(0, "actor_salute1", false);
  // The handler replaces the entry that is just completing on the same track, so the update must
  // cope with its track changing during the callback.
  salute->onComplete = [this](TrackEntry&) { front->SetAnimation(0, "actor_walk", true); };
  RunSeconds(1.6f);
  EXPECT_EQ(front->CurrentAnimation(), "actor_walk");

  auto blink = front->SetAnimation(1, "actor_blink", true);  // zero length: once, not forever
  RunSeconds(0.3f);
  EXPECT_EQ(blink->completions, 1);
}

TEST_F(Skeletons, TheJournalRecordsWhatWasSetAndRefusalsChangeNothing) {
  front->SetToSetupPose();
  front->AnimationState()->ClearTracks();
  front->SetAnimation(0, "actor_walk", true);
  // An unknown animation gives null, leaves the current one playing and adds no record, as the
  // single record below confirms.
  EXPECT_EQ(front->SetAnimation(0, "actor_fly", true), nullptr);
  EXPECT_EQ(front->CurrentAnimation(), "actor_walk");
  front->AnimationState()->ClearTracks();
  EXPECT_EQ(front->CurrentAnimation(), "");

  EXPECT_EQ(front->setupPoseCount(), 1);
  EXPECT_EQ(SkeletonJournal::Records(),
            (std::vector<SkeletonRecord>{{"Figure/Front", "monk", "actor_walk", true, 0}}));
}

TEST_F(Skeletons, WithoutDataThereIsNoAnimationState) {
  // "ghost" has no data file, and broken.json exists but has the wrong shape. Both must end the
  // same way, with null results and no record.
  for (const char* name : {"", "ghost", "broken"}) {
    SCOPED_TRACE(name);
    auto* other = engine::World::CreateObject("Other")->AddComponent<engine::SkeletonGraphic>();
    other->setSkeletonName(name);
    EXPECT_EQ(other->AnimationState(), nullptr);
    EXPECT_EQ(other->SetAnimation(0, "actor_walk", true), nullptr);
    EXPECT_EQ(other->CurrentAnimation(), "");
  }
  EXPECT_TRUE(SkeletonJournal::Records().empty());
}

TEST_F(Skeletons, TheJournalIsKeptOnlyWhileAskedFor) {
  SkeletonJournal::Keep(false);
  front->SetAnimation(0, "actor_walk", true);
  EXPECT_TRUE(SkeletonJournal::Records().empty()) << "the shipped game keeps nothing";
  SkeletonJournal::Keep(true);
  front->SetAnimation(0, "actor_salute1", false);
  // One record, not two: the animation set while the journal was off is not added later.
  EXPECT_EQ(SkeletonJournal::Records().size(), 1u);
  SkeletonJournal::Keep(false);
  // Switching the journal off also drops what it held.
  EXPECT_TRUE(SkeletonJournal::Records().empty());
}

TEST_F(Skeletons, SceneFilesNameTheSkeleton) {
  // Makes the type names used in the text below known, which Instantiate needs to build those
  // components.
  engine::RegisterSkeletonTypes();
  engine::GameObject* figure = engine::World::Instantiate(nlohmann::json::parse(R"({"name": "Visitor", "children": [
      {"name": "front", "components": [{"type": "SkeletonAnimation", "skeleton": "monk", "timeScale": 0.5}]},
      {"name": "icon", "components": [{"type": "SkeletonGraphic", "skeleton": "monk"}]}]})"));
  ASSERT_TRUE(figure);
  auto* world = figure->Find("front")->GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(world && world->AnimationState());
  EXPECT_FLOAT_EQ(world->timeScale(), 0.5f);
  EXPECT_TRUE(figure->Find("icon")->GetComponent<engine::SkeletonGraphic>()->AnimationState());
}
