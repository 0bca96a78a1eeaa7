/*
 * Drives the static Input state either through a Harness, which runs whole frames around a
 * scripted gesture, or by injecting touches by hand between BeginFrame and EndFrame. In the
 * harness tests a Probe component turns what each Update sees into one string, so a gesture reads
 * as a list of frames. Input outlives a single test, which is why the hand-driven tests reset it
 * before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness.h"
#include "engine/input.h"
#include "engine/world.h"

using engine::Input;

namespace {
// Samples what the game would see in each frame.
class Probe : public engine::Component {
 public:
  std::vector<std::string> seen;
  void Update() override {
    std::string frame;
    if (Input::GetMouseButtonDown(0)) frame += "down ";
    if (Input::GetMouseButtonUp(0)) frame += "up ";
    if (Input::GetKeyUp(engine::KeyCode::Escape)) frame += "back ";
    if (Input::touchCount() > 0) {
      // The phase is written as its number: 0 appears in the press frame, 1 while dragging and 3
      // in the release frame.
      const auto t = Input::GetTouch(0);
      frame += "touch" + std::to_string(static_cast<int>(t.phase)) + " ";
    }
    // Quiet frames are stored as empty strings too, so the list also shows how many frames ran.
    seen.push_back(frame);
  }
};
}  // namespace

TEST(Input, TapIsADownFrameThenAnUpFrameAtTheMappedPoint) {
  engine::Harness h({.step = 1.0f / 60, .screenWidth = 540, .screenHeight = 960});
  auto* probe = engine::World::CreateObject("P")->AddComponent<Probe>();
  // Tap takes reference coordinates with y growing downwards, while the mouse position grows
  // upwards in screen pixels: (1080, 0) becomes (540, 960) on this half-size screen.
  h.Tap(1080, 0);  // reference top-right corner
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down touch0 ", "up touch3 "}));
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{540, 960}));
  h.Frames(1);
  EXPECT_EQ(probe->seen.back(), "");
  engine::World::Clear();
}

TEST(Input, DragMovesTheTouchAndBackKeyIsReleasedOnce) {
  engine::Harness h;
  auto* probe = engine::World::CreateObject("P")->AddComponent<Probe>();
  h.Drag(0, 0, 100, 0, 2);
  // Two drag steps give four frames: the press, two moves and the release.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down touch0 ", "touch1 ", "touch1 ", "up touch3 "}));
  probe->seen.clear();
  h.BackKey();
  // The key takes two frames, and the first reports nothing because the probe looks at the
  // release.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"", "back "}));
  engine::World::Clear();
}

TEST(Input, SecondFingerIsHiddenUntilMultiTouchIsOn) {
  Input::Reset();
  Input::InjectTouchDown(0, {1, 1});
  Input::InjectTouchDown(1, {2, 2});
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 1);
  // The switch acts within the running frame: the second finger was already down and appears
  // without another BeginFrame.
  Input::setMultiTouchEnabled(true);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).position, (engine::Vector2{2, 2}));
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives an empty touch";
  Input::EndFrame();
  Input::Reset();
}

// The first finger presses, moves and releases the mouse only while touches simulate it;
// the touch itself is seen either way, and a reset puts the simulation back on.
TEST(Input, TheFirstFingerDrivesTheMouseOnlyWhileTouchesSimulateIt) {
  struct Seen {
    bool down, held, up;
    engine::Vector2 at;
  };
  for (const bool simulate : {true, false}) {
    SCOPED_TRACE(simulate ? "simulated" : "not simulated");
    Input::Reset();
    EXPECT_TRUE(Input::simulateMouseWithTouches()) << "on after a reset";
    Input::setSimulateMouseWithTouches(simulate);
    std::vector<Seen> seen;
    // Runs one whole frame and samples it before EndFrame. The touch still counts as one in the
    // frame of its release.
    const auto frame = [&] {
      Input::BeginFrame();
      EXPECT_EQ(Input::touchCount(), 1);
      seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                      Input::mousePosition()});
      Input::EndFrame();
    };
    Input::InjectTouchDown(0, {10, 20});
    frame();
    Input::InjectTouchMove(0, {30, 40});
    frame();
    Input::InjectTouchUp(0, {50, 60});
    frame();
    ASSERT_EQ(seen.size(), 3u);
    if (simulate) {
      EXPECT_TRUE(seen[0].down && seen[0].held);
      EXPECT_EQ(seen[0].at, (engine::Vector2{10, 20}));
      EXPECT_TRUE(seen[1].held);
      EXPECT_EQ(seen[1].at, (engine::Vector2{30, 40}));
      // In the release frame the button is up and no longer held.
      EXPECT_TRUE(seen[2].up && !seen[2].held);
      EXPECT_EQ(seen[2].at, (engine::Vector2{50, 60}));
    } else {
      for (const Seen& s : seen) {
        EXPECT_FALSE(s.down || s.held || s.up);
        EXPECT_EQ(s.at, (engine::Vector2{0, 0})) << "the mouse stays where it was";
      }
    }
  }
  Input::Reset();
  EXPECT_TRUE(Input::simulateMouseWithTouches());
}
