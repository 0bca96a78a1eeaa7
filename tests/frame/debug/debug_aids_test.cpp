/*
 * Checks the debugging helpers: the switchable log forwarder, the two on-screen overlays and the
 * ExpandMethod utilities for objects, effects, save text and ground-plane angles. The overlay
 * tests advance the clock and the world by hand and then read the labels recorded by ImmediateGui.
 * Log switch, debug flag and overlay text are process-wide state, so they are put back for the
 * tests that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects/particle_effect.h"
#include "engine/game_object.h"
#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/debug/expand_method.h"
#include "frame/debug/fps_display.h"
#include "frame/debug/info.h"
#include "frame/gate/game_gate.h"
#include "tests/frame/debug/nested_effects.h"
#include "tests/frame/support/log_capture.h"

namespace {

TEST(DebugerTest, ForwardsEachLevelWhileEnabled) {
  LogCapture log;
  Debuger::Log("info");
  Debuger::LogWarning("warning");
  Debuger::LogError("error");
  Debuger::EnableLog = false;
  Debuger::Log("dropped");
  // Switched back on before the assertions, because a failing ASSERT leaves the test at once and
  // would keep logging off for later tests.
  Debuger::EnableLog = true;
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].type, engine::LogType::Log);
  EXPECT_EQ(log.lines()[1].type, engine::LogType::Warning);
  EXPECT_EQ(log.lines()[2].type, engine::LogType::Error);
}

class OverlayTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Clear();
    engine::Time::Reset();
    engine::Screen::SetSize(1080, 1920);
    engine::ImmediateGui::Clear();
  }
  void TearDown() override {
    engine::World::Clear();
    GameGate::isDebug = false;
    Info::debugStr.clear();
  }
  // The clock moves first, so components ticked in this frame see its time step.
  static void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
      engine::Time::BeginFrame(seconds);
      engine::World::Tick();
    }
  }
};

TEST_F(OverlayTest, FrameTimeOverlayShowsOnlyInDebugBuilds) {
  engine::World::CreateObject("FPS")->AddComponent<FPSDisplay>();
  Frames(20, 1.0f / 32);
  EXPECT_TRUE(engine::ImmediateGui::Drawn().empty());

  // The flag is set before a new overlay is created in a cleared world, so nothing is carried over
  // from the first half of the test.
  GameGate::isDebug = true;
  engine::World::Clear();
  engine::World::CreateObject("FPS")->AddComponent<FPSDisplay>();
  // The first average, at 0.5 s after the first frame, counts that frame too: 17 frames.
  Frames(20, 1.0f / 32);
  const auto drawn = engine::ImmediateGui::Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  // 17 frames over 0.5 s: 0.5 / 17 is 29.4 ms per frame, and 17 / 0.5 is 34 frames per second.
  EXPECT_EQ(drawn[0].text, "29.4ms(34fps)");
  EXPECT_EQ(drawn[0].rect, (engine::Rect{0, 0, 1080, 38}));
  EXPECT_EQ(drawn[0].style.fontSize, 38);
}

TEST_F(OverlayTest, InfoDrawsItsTextAsAPlacedLabel) {
  engine::World::CreateObject("Info")->AddComponent<Info>();
  Frames(1, 0.02f);
  ASSERT_EQ(engine::ImmediateGui::Drawn().size(), 1u);
  EXPECT_EQ(engine::ImmediateGui::Drawn()[0].text, "");
  // A missing rectangle means the label is positioned by the layout, unlike the frame-time label
  // with its fixed one. It is drawn even while its text is empty.
  EXPECT_FALSE(engine::ImmediateGui::Drawn()[0].rect.has_value());
}

TEST(ExpandMethodTest, SetActiveOptimizeAndLayers) {
  engine::World::Clear();
  engine::GameObject* parent = engine::World::CreateObject("Parent");
  engine::GameObject* child = engine::World::CreateObject("Child", parent);
  ExpandMethod::SetActiveOptimize(child, false);
  EXPECT_FALSE(child->activeSelf());
  ExpandMethod::SetActiveOptimize(child, false);
  EXPECT_FALSE(child->activeSelf());
  ExpandMethod::SetActiveOptimize(nullptr, true);

  ExpandMethod::SetLayer(parent, 5);
  EXPECT_EQ(child->layer(), 5);
  // With true the child's own local scale is set as well; with false, below, the child keeps the 2
  // it received here.
  ExpandMethod::SetScale(parent->transform(), {2, 2, 2}, true);
  EXPECT_EQ(child->transform().localScale(), (engine::Vector3{2, 2, 2}));
  ExpandMethod::SetScale(parent->transform(), {3, 3, 3}, false);
  EXPECT_EQ(child->transform().localScale(), (engine::Vector3{2, 2, 2}));
  engine::World::Clear();
}

TEST(ExpandMethodTest, ParticleEffectsPlayAndStopWithTheirDescendants) {
  engine::World::Clear();
  const auto [parent, own, child] = MakeNestedEffects();
  // Stopped first, so that playing afterwards can be credited to RecursionPlay. The child effect
  // sits on an inactive object and must be reached all the same.
  own->Stop();
  ExpandMethod::RecursionPlay(parent);
  EXPECT_TRUE(own->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  ExpandMethod::RecursionStop(parent);
  EXPECT_FALSE(own->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  ExpandMethod::RecursionPlay(nullptr);
  engine::World::Clear();
}

TEST(ExpandMethodTest, SaveStrings) {
  EXPECT_EQ(ExpandMethod::ToSaveString(engine::Vector3{1.5f, 0, -2}), "1.5|0|-2");
  EXPECT_EQ(ExpandMethod::ToSaveString(engine::Vector2{0.25f, 3}), "0.25|3");
  EXPECT_EQ(ExpandMethod::ToSaveString(engine::Color{1, 0.5f, 0, 1}), "1|0.5|0|1");
  // An empty element still gets its separator, so the text splits back into three parts.
  EXPECT_EQ(ExpandMethod::ToSaveString(std::vector<std::string>{"a", "", "c"}), "a||c");
}

TEST(ExpandMethodTest, GroundPlaneTurns) {
  // Sine and cosine of 90 degrees are rounded, so vectors are compared by distance and not for
  // equality.
  const auto near = [](engine::Vector3 a, engine::Vector3 b) { return (a - b).Magnitude() < 1e-4f; };
  // The height y is left alone. The first helper turns +x towards +z, the second turns it towards
  // -z.
  EXPECT_TRUE(near(ExpandMethod::Vector3RotateInXZ({1, 5, 0}, 90), {0, 5, 1}));
  EXPECT_TRUE(near(ExpandMethod::Vector3RotateInXZ2({1, 5, 0}, 90), {0, 5, -1}));
  // The point is turned around the pivot: its offset (1, 0) in x and z becomes (0, -1), and adding
  // the pivot (1, 1) back gives (1, 0). The height 7 is the point's own.
  EXPECT_TRUE(near(ExpandMethod::PostionRotateInXZ({2, 7, 1}, {1, 0, 1}, 90), {1, 7, 0}));
  EXPECT_NEAR(ExpandMethod::GetRotationAngle({1, 0, 0}, {1, 0, 0}), 0, 1e-3);
  EXPECT_NEAR(ExpandMethod::GetRotationAngle({1, 0, 0}, {-1, 0, 0}), 180, 1e-3);
  // The angle runs over the full circle in one direction, from +x towards -z, so +z is at 270 and
  // not at -90 or 90.
  EXPECT_NEAR(ExpandMethod::GetRotationAngle({1, 0, 0}, {0, 0, 1}), 270, 1e-3);
  EXPECT_NEAR(ExpandMethod::GetRotationAngle({1, 0, 0}, {0, 0, -1}), 90, 1e-3);
  // Unit vectors whose dot product rounds past 1 still give an angle.
  EXPECT_FALSE(std::isnan(ExpandMethod::GetRotationAngle({0.6f, 0, 0.8f}, {0.6f, 0, 0.8f})));
}

}  // namespace
