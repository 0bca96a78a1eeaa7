/*
 * Tests the hidden switch that flips when screen regions are pressed in a set order. Touches are
 * injected into the input system and real frames are stepped, so the switch sees presses as it
 * would in the game. Its callback appends each new state to a list, which shows how often it
 * flipped and in which direction. The last test goes through GameGate and checks the label that
 * appears once the same corner order has been completed.
 */
#include "frame/debug/runtime_debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/log_capture.h"
#include "tests/frame/support/recording_services.h"

namespace {

using Pos = RuntimeDebug::CommandPosEnum;

// Screen pixels (origin bottom left) just inside each corner of a 1080 × 1920 screen.
constexpr engine::Vector2 kRightTop{1070, 1910}, kLeftBottom{10, 10}, kLeftTop{10, 1910}, kRightBottom{1070, 10};
// The four corners twice over, in the same order as the positions given in MakeSwitch, so index i
// here is step i of the command.
const std::vector<engine::Vector2> kSequence = {kRightTop, kLeftBottom, kLeftTop, kRightBottom,
                                                kRightTop, kLeftBottom, kLeftTop, kRightBottom};

class RuntimeDebugTest : public testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    GameServices::Install(nullptr);
  }
  static void Reset() { FreshGame(); }
  static void Frame() { engine::FrameLoop::Step(1.0f / 60); }
  // The press lands in the first frame; the release frame follows.
  static void Press(engine::Vector2 p) {
    // Down and up go into separate frames, so that the next touch counts as a new press. One full
    // press therefore takes two frames.
    engine::Input::InjectTouchDown(0, p);
    Frame();
    engine::Input::InjectTouchUp(0, p);
    Frame();
  }

  RuntimeDebug* MakeSwitch() {
    RuntimeDebug* sw = RuntimeDebug::CreateRuntimeCommand(
        "debug", {Pos::RightTop, Pos::LeftBottom, Pos::LeftTop, Pos::RightBottom, Pos::RightTop, Pos::LeftBottom,
                  Pos::LeftTop, Pos::RightBottom},
        [this](bool on) { states.push_back(on); });
    // Runs the new component for one frame before a test injects its first press.
    Frame();
    return sw;
  }

  std::vector<bool> states;
};

TEST_F(RuntimeDebugTest, HitRadiusIsAFifthOfTheScreenWidth) {
  RuntimeDebug* sw = MakeSwitch();
  // 1080 / 5 = 216.
  EXPECT_EQ(sw->areaInPixel, 216);
  struct Case {
    engine::Vector2 pointer;
    int region;
    bool hits;
  };
  // The reach is a circle, not a square. From the top left corner, (100, 1850) is about 122 pixels
  // away and hits; (200, 1800) is within 216 on each axis but about 233 away, and misses.
  for (const Case c : {Case{{100, 1850}, 0, true}, Case{{200, 1800}, 0, false}, Case{{540, 0}, 5, true},
                       Case{{1080, 960}, 3, true}, Case{{0, 0}, 2, false}, Case{{0, 0}, 8, false}}) {
    engine::Input::InjectTouchDown(0, c.pointer);
    Frame();
    EXPECT_EQ(sw->ValidateClickPos(static_cast<Pos>(c.region)), c.hits)
        << "(" << c.pointer.x << ", " << c.pointer.y << ") region " << c.region;
    engine::Input::InjectTouchUp(0, c.pointer);
    Frame();
  }
}

TEST_F(RuntimeDebugTest, TheSwitchFlipsInTheFrameAfterTheEighthPress) {
  RuntimeDebug* sw = MakeSwitch();
  LogCapture log;
  for (int i = 0; i < 7; ++i) Press(kSequence[i]);
  // The eighth press is injected by hand and not through Press, whose second frame would already
  // contain the flip. This leaves room to check the state between the two frames.
  engine::Input::InjectTouchDown(0, kSequence[7]);
  Frame();
  EXPECT_FALSE(sw->IsSomethingEnabled);
  EXPECT_TRUE(states.empty());
  Frame();
  EXPECT_TRUE(sw->IsSomethingEnabled);
  EXPECT_EQ(states, (std::vector<bool>{true}));
  // The step counter is back at the start, so the same sequence can be entered again to switch
  // off.
  EXPECT_EQ(sw->currentInx, 0);
  const std::vector<std::string> passed = log.Texts(engine::LogType::Log);
  ASSERT_EQ(passed.size(), 8u);
  EXPECT_EQ(passed.front(), "Passed: debug     RightTop    <----0");
  EXPECT_EQ(passed.back(), "Passed: debug     RightBottom    <----7");
  EXPECT_EQ(log.Texts(engine::LogType::Warning), (std::vector<std::string>{"Succeed: debugenabled True"}));

  // The finger is still down from the eighth press and has to be lifted before the second round
  // can begin.
  engine::Input::InjectTouchUp(0, kSequence[7]);
  for (const auto p : kSequence) Press(p);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(RuntimeDebugTest, AWrongPressRestartsTheSequence) {
  RuntimeDebug* sw = MakeSwitch();
  for (int i = 0; i < 7; ++i) Press(kSequence[i]);
  Press({540, 960});
  EXPECT_EQ(sw->currentInx, 0);
  // A wrong press in the first region does not count as the start of a new attempt.
  Press(kSequence[0]);
  // The press before this one was right and moved to step 1, which wants the left bottom corner.
  // This repeat of the right top corner is therefore wrong and sends the counter back to 0.
  Press(kSequence[0]);
  EXPECT_EQ(sw->currentInx, 0);
  // Starting from step 0, the presses 1 to 3 are wrong because the right top corner is expected.
  // Press 4 is that corner, and presses 5 to 7 carry on from it, so the attempt ends four steps in
  // and nothing flips.
  for (int i = 1; i < 8; ++i) Press(kSequence[i]);
  Frame();
  EXPECT_TRUE(states.empty());
  EXPECT_FALSE(sw->IsSomethingEnabled);
}

// An empty sequence must not count as completed at once; the counter stays at 0 and the callback
// is not called.
TEST_F(RuntimeDebugTest, WithoutASequenceNothingHappens) {
  RuntimeDebug* sw = RuntimeDebug::CreateRuntimeCommand("empty", {}, [this](bool on) { states.push_back(on); });
  for (const auto p : kSequence) Press(p);
  EXPECT_EQ(sw->currentInx, 0);
  EXPECT_TRUE(states.empty());
}

TEST_F(RuntimeDebugTest, TheGameGateShowsTheDeviceIdOnceTheSwitchIsOn) {
  const auto state = RecordingServices::Install();
  engine::GameObject* root = engine::World::CreateObject("Game");
  state->mapObject = engine::World::CreateObject("GameMap", root);
  engine::World::CreateObject("GameGate", root)->AddComponent<GameGate>();
  Frame();
  EXPECT_TRUE(engine::ImmediateGui::Drawn().empty());

  for (const auto p : kSequence) Press(p);
  const auto drawn = engine::ImmediateGui::Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  // The label spans the full width, is 100 high and starts at half the screen height, 1920 / 2 =
  // 960.
  EXPECT_EQ(drawn[0].rect, (engine::Rect{0, 960, 1080, 100}));
  EXPECT_EQ(drawn[0].text, "device-1");
  EXPECT_EQ(drawn[0].style.color, engine::Color::Red());
  EXPECT_EQ(drawn[0].style.alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(drawn[0].style.fontSize, 40);
  EXPECT_TRUE(drawn[0].style.wordWrap);

  // The second completion turns the switch off; the label stays.
  for (const auto p : kSequence) Press(p);
  Frame();
  EXPECT_EQ(engine::ImmediateGui::Drawn().size(), 1u);
}

}  // namespace
