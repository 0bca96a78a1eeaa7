// Tagged tweens, and the debug listing of a tween's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/tween/anim_system.h"
#include "tests/frame/support/log_capture.h"

namespace {

class TweenIds : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Clear();
    engine::Time::Reset();
  }
  void TearDown() override { engine::World::Clear(); }
};

TEST_F(TweenIds, PlayingUntilItsPlayEnds) {
  engine::GameObject* object = engine::World::CreateObject("Bell");
  EXPECT_FALSE(AnimSystem::IsPlaying("ring"));
  // The tag is written after Scale has returned the tween, and the tween counts as playing at
  // once, before a frame has been stepped.
  AnimSystem::Scale(object, std::nullopt, {2, 2, 2}, 0.1f)->id_ = "ring";
  AnimSystem::Scale(object, std::nullopt, {1, 1, 1}, 1.0f)->id_ = "other";
  EXPECT_TRUE(AnimSystem::IsPlaying("ring"));
  EXPECT_FALSE(AnimSystem::IsPlaying(""));
  // Starts as true so that the check after the loop passes only if the callback really ran and saw
  // false.
  bool seenInItsOwnCallback = true;
  AnimSystem::Move(object, std::nullopt, {1, 0, 0}, 0, 0.05f, true, InterpType::Default, false, RepeatType::Once, -1,
                   nullptr, [&](const AnimParameter&) { seenInItsOwnCallback = AnimSystem::IsPlaying("move"); })
      ->id_ = "move";
  // Ten steps make about 0.167 s: past the ends of "move" (0.05 s) and "ring" (0.1 s), well short
  // of that of "other" (1 s).
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_FALSE(seenInItsOwnCallback);  // a tween that is finishing no longer counts
  EXPECT_FALSE(AnimSystem::IsPlaying("ring"));
  EXPECT_TRUE(AnimSystem::IsPlaying("other"));
}

TEST_F(TweenIds, ShowDebugListsExactlyWhatDiffersFromAFreshTween) {
  LogCapture log;
  AnimData fresh;
  fresh.ShowDebug();
  EXPECT_TRUE(log.lines().empty());

  // The fresh tween logged nothing, so the lines captured below all come from this one.
  AnimData tween;
  tween.totalTime_ = 0.5f;
  tween.interpolationType_ = InterpType::OutBack;
  tween.toV3_ = {1, 2, 3};
  tween.id_ = "tag";
  tween.callBack_ = [](const AnimParameter&) {};
  tween.floatContral_ = {1, 2};
  tween.ShowDebug();
  std::vector<std::string> lines;
  for (const auto& line : log.lines()) lines.push_back(line.text);
  // The order is the listing's own, not that of the assignments above: the interpolation type was
  // set second but comes first. A callback shows only as set, and a list only as its number of
  // entries.
  EXPECT_EQ(lines, (std::vector<std::string>{"AnimData m_interpolationType: 3", "AnimData m_totalTime: 0.5",
                                             "AnimData m_toV3: (1, 2, 3)", "AnimData m_callBack: set",
                                             "AnimData m_floatContral: 2 entries", "AnimData m_id: tag"}));
}

}  // namespace
