// The mouse's two-finger pinch, as the game sees it frame by frame.
#include "hosts/desktop/pinch_emulator.h"

#include <gtest/gtest.h>

#include "engine/input.h"

namespace temple::desktop {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class PinchEmulatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Input is static state shared by the tests, so it is cleared before and after each one, and
    // no touch is carried over into the next.
    Input::Reset();
    Input::setMultiTouchEnabled(true);
  }
  void TearDown() override { Input::Reset(); }

  // One frame as the game sees it, then the emulator's after-frame step.
  void Frame() {
    // Touches are read between BeginFrame and EndFrame. AfterFrame comes last, so a finger's next
    // step is seen by the following Frame, not this one.
    Input::BeginFrame();
    phases_.clear();
    for (const auto& t : Input::touches()) phases_.push_back(t.phase);
    // The spread is 0 unless exactly two fingers are down, which also keeps GetTouch(1) from being
    // asked for a missing touch.
    spread_ = Input::touchCount() == 2 ? (Input::GetTouch(1).position - Input::GetTouch(0).position).Magnitude() : 0;
    Input::EndFrame();
    pinch_.AfterFrame();
  }

  PinchEmulator pinch_;
  std::vector<TouchPhase> phases_;
  float spread_ = 0;
};

TEST_F(PinchEmulatorTest, TheWheelTouchesDownMovesAndLiftsInSeparateFrames) {
  pinch_.Wheel({300, 400}, 2);
  Frame();
  EXPECT_EQ(phases_, (std::vector{TouchPhase::Began, TouchPhase::Began}));
  const float start = spread_;
  EXPECT_FLOAT_EQ(start, 2 * PinchEmulator::kStartHalfSpread);
  Frame();
  EXPECT_EQ(phases_, (std::vector{TouchPhase::Moved, TouchPhase::Moved}));
  // Two notches move each of the two fingers by two steps, hence 2 * 2. The movement shows one
  // frame after the touch down.
  EXPECT_FLOAT_EQ(spread_, start + 2 * 2 * PinchEmulator::kWheelStep) << "wheel up spreads the fingers";

  pinch_.Wheel({300, 400}, -1);
  Frame();
  // Notches add up: 2 up and 1 down leave one step for each finger.
  EXPECT_FLOAT_EQ(spread_, start + 2 * PinchEmulator::kWheelStep) << "wheel down closes them";
  // With the wheel at rest the fingers stay down for a while; the lift is seen in the last of
  // these frames, and the touches are gone in the one after.
  for (int i = 0; i < PinchEmulator::kWheelEndFrames; ++i) Frame();
  EXPECT_EQ(phases_, (std::vector{TouchPhase::Ended, TouchPhase::Ended}));
  Frame();
  EXPECT_TRUE(phases_.empty());
  EXPECT_FALSE(pinch_.active());
}

TEST_F(PinchEmulatorTest, ARightDragSpreadsAroundWhereItBeganAndNeverCrossesTheFingers) {
  pinch_.DragBegin({500, 500});
  Frame();
  pinch_.DragMove({560, 500});
  Frame();
  // The pointer went 60 to the right of the start, so each finger moves 60 outwards and the centre
  // stays put.
  EXPECT_FLOAT_EQ(spread_, 2 * (PinchEmulator::kStartHalfSpread + 60));
  const Vector2 centre = (Input::touches()[0].position + Input::touches()[1].position) * 0.5f;
  EXPECT_EQ(centre, (Vector2{500, 500}));

  pinch_.DragMove({0, 500});  // far past the start: the fingers meet but stay apart
  Frame();
  EXPECT_FLOAT_EQ(spread_, 2 * PinchEmulator::kMinHalfSpread);
  pinch_.DragEnd();
  Frame();
  EXPECT_EQ(phases_, (std::vector{TouchPhase::Ended, TouchPhase::Ended}));
}

TEST_F(PinchEmulatorTest, TheWheelWaitsWhileTheRightButtonPinches) {
  pinch_.DragBegin({500, 500});
  pinch_.Wheel({100, 100}, 3);
  Frame();
  pinch_.DragMove({500, 500});
  Frame();
  // The pointer is back where the drag began, so three wheel notches let through would show as a
  // wider spread.
  EXPECT_FLOAT_EQ(spread_, 2 * PinchEmulator::kStartHalfSpread);
}

}  // namespace
}  // namespace temple::desktop
