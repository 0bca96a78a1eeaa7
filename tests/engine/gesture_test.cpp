// What the game sees of the harness's taps, holds, pinches and drags.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>

#include "engine/camera.h"
#include "engine/harness.h"
#include "engine/input.h"
#include "engine/world.h"

using engine::Input;
using engine::TouchPhase;

namespace {

// Every finger the game sees in each frame, as "id:phase@x,y".
class FingerLog : public engine::Component {
 public:
  // One entry is added on each Update, even with no finger down, so the length of the list is also
  // the number of frames a script has run.
  std::vector<std::vector<std::string>> frames;
  void Update() override {
    std::vector<std::string> fingers;
    for (const engine::Touch& t : Input::touches())
      fingers.push_back(fmt::format("{}:{}@{:g},{:g}", t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y));
    frames.push_back(fingers);
  }
};

// Each test runs a script through the harness and then reads, in the log, which fingers a
// component saw frame by frame. Input and the world are reached through static calls and outlast
// the fixture, so both ends of a test put them back.
class Gestures : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // Pinches and drags put down several fingers. The switch belongs to Input, not to this
    // fixture, so TearDown turns it off again.
    Input::setMultiTouchEnabled(true);
    log = engine::World::CreateObject("Log")->AddComponent<FingerLog>();
  }
  void TearDown() override {
    // The log component lives in the world, so `log` must not be read after this.
    engine::World::Clear();
    Input::setMultiTouchEnabled(false);
    Input::Reset();
  }
  // Hands back the harness's verdict and leaves its message in `error`. What the script prints is
  // dropped, as these tests look at touches only.
  bool Run(const std::string& lines, std::string& error) {
    std::istringstream script(lines);
    std::ostringstream out;
    return harness.RunScript(script, out, error);
  }

  // A step of 0.1 s turns script durations into small frame counts: 0.2 s is two frames and 1 s is
  // ten.
  engine::Harness harness{{.step = 0.1f, .screenWidth = 1080, .screenHeight = 1920}};
  FingerLog* log = nullptr;
};

constexpr int kBegan = static_cast<int>(TouchPhase::Began), kStill = static_cast<int>(TouchPhase::Stationary),
              kMoved = static_cast<int>(TouchPhase::Moved), kEnded = static_cast<int>(TouchPhase::Ended);

}  // namespace

TEST_F(Gestures, ATapOnAWorldObjectLandsWhereTheMainCameraShowsIt) {
  // A camera of half-height 5 on a 1920-pixel screen: 192 pixels a unit, centred.
  auto* eye = engine::World::CreateObject("Eye");
  eye->transform().setLocalPosition({0, 0, -10});
  eye->AddComponent<engine::Camera>()->setMain(true);
  auto* map = engine::World::CreateObject("Map");
  engine::World::CreateObject("Bell", map)->transform().setLocalPosition({1, 2, 0});
  engine::World::CreateObject("Far", map)->transform().setLocalPosition({100, 0, 0});
  engine::World::CreateObject("Hidden", map)->SetActive(false);

  std::string error;
  ASSERT_TRUE(Run("tap world Map/Bell\n", error)) << error;
  ASSERT_EQ(log->frames.size(), 2u);
  // The Bell at (1, 2) is one unit right of the centre and two above it: x = 540 + 192 = 732, y =
  // 960 + 2 * 192 = 1344, with y counted upward.
  EXPECT_EQ(log->frames[0], (std::vector<std::string>{fmt::format("0:{}@732,1344", kBegan)}));
  EXPECT_EQ(log->frames[1], (std::vector<std::string>{fmt::format("0:{}@732,1344", kEnded)}));

  // Far stands at x = 540 + 100 * 192 = 19740, well past the 1080 pixels of the screen. The last
  // two lines lack a usable target.
  struct Case {
    const char* line;
    const char* error;
  } refused[] = {
      {"tap world Map/Far", "line 1: tap: the main camera does not show Map/Far"},
      {"tap world Map/Hidden", "line 1: tap: no active object Map/Hidden"},
      {"tap world", "line 1: tap: expects the path of a world object"},
      {"tap 10", "line 1: tap: expects X Y, world ..."},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(Run(c.line, error));
    // Compares the beginning only, so a message may go on after the expected words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // The Bell has not moved and the camera still exists; without the main flag there is nothing to
  // project the target with.
  eye->GetComponent<engine::Camera>()->setMain(false);
  EXPECT_FALSE(Run("tap world Map/Bell", error));
  EXPECT_EQ(error, "line 1: tap: no main camera shows the world");
}

TEST_F(Gestures, ALongPressHoldsOneFingerStillForTheTimeGiven) {
  std::string error;
  ASSERT_TRUE(Run("longpress 1 540 960\n", error)) << error;
  // Down for ten frames of 0.1 s, lifted in the eleventh.
  ASSERT_EQ(log->frames.size(), 11u);
  EXPECT_EQ(log->frames[0], (std::vector<std::string>{fmt::format("0:{}@540,960", kBegan)}));
  // The first of the ten frames is Began, so nine Stationary ones follow, all at the same point.
  for (size_t i = 1; i < 10; ++i) EXPECT_EQ(log->frames[i], (std::vector<std::string>{fmt::format("0:{}@540,960", kStill)}));
  EXPECT_EQ(log->frames[10], (std::vector<std::string>{fmt::format("0:{}@540,960", kEnded)}));
}

TEST_F(Gestures, APinchMovesTwoFingersApartByTheScale) {
  std::string error;
  // The fingers lie level on either side of x = 540. Scale 2 takes each from 200 to 400 pixels
  // away, passing 300 in the first of two moves; the lift then takes a frame of its own, at the
  // last position.
  ASSERT_TRUE(Run("pinch 2 0.2 540 960\n", error)) << error;
  // 400 reference pixels apart at first, 800 at the end, over two frames.
  const std::vector<std::vector<std::string>> expected = {
      {fmt::format("0:{}@340,960", kBegan), fmt::format("1:{}@740,960", kBegan)},
      {fmt::format("0:{}@240,960", kMoved), fmt::format("1:{}@840,960", kMoved)},
      {fmt::format("0:{}@140,960", kMoved), fmt::format("1:{}@940,960", kMoved)},
      {fmt::format("0:{}@140,960", kEnded), fmt::format("1:{}@940,960", kEnded)}};
  EXPECT_EQ(log->frames, expected);
  EXPECT_FALSE(Run("pinch 0 1", error));
  EXPECT_EQ(error, "line 1: pinch: expects SCALE (above 0) SECONDS [target]");
}

TEST_F(Gestures, ADragWithSeveralFingersMovesThemTogether) {
  std::string error;
  // Script positions count y from the top while touches count it from the bottom, so 1920 arrives
  // as 0. The last two numbers are frames and fingers: one move, and three fingers side by side,
  // 100 pixels apart, each shifted by 200.
  ASSERT_TRUE(Run("drag 100 1920 300 1920 1 3\n", error)) << error;
  const std::vector<std::vector<std::string>> expected = {
      {fmt::format("0:{}@100,0", kBegan), fmt::format("1:{}@200,0", kBegan), fmt::format("2:{}@300,0", kBegan)},
      {fmt::format("0:{}@300,0", kMoved), fmt::format("1:{}@400,0", kMoved), fmt::format("2:{}@500,0", kMoved)},
      {fmt::format("0:{}@300,0", kEnded), fmt::format("1:{}@400,0", kEnded), fmt::format("2:{}@500,0", kEnded)}};
  EXPECT_EQ(log->frames, expected);
  EXPECT_FALSE(Run("drag 0 0 1 1 1 6", error));
  EXPECT_EQ(error, "line 1: drag: FINGERS is 1 to 5");
}
