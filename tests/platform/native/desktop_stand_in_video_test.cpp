// The desktop's stand-in rewarded video, alone and through the bridge.
#include "platform/native/desktop_stand_in_video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/desktop_native_library.h"
#include "platform/shell/rx_application.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

using Actions = std::vector<int>;

struct Centre {
  float x, y;
};
// Adds half the size to the corner on each axis, so a rectangle at x 100 with width 60 gives 130.
// The tests thus aim from the layout itself and keep working when a button moves.
Centre CentreOf(const DesktopStandInVideo::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST(StandInVideo, EndsOnItsOwnWithTheReward) {
  Actions sent;
  // The length is given as 2 seconds, so steps of 1/60 s end the video on the 120th tick. The
  // callback records each action code in order.
  DesktopStandInVideo video([&](int a) { sent.push_back(a); }, 2.0f);
  video.Show("Gold");
  EXPECT_TRUE(video.visible());
  // 119 ticks leave the video one step short of its end: 54 went out at the show, and nothing else
  // has followed.
  for (int i = 0; i < 119; ++i) video.Tick(1.0f / 60);
  EXPECT_EQ(sent, Actions{54});
  EXPECT_NEAR(video.progress(), 119.0f / 120, 1e-3);
  video.Tick(1.0f / 60);
  // Both closing codes leave in the same tick, 53 before 55. The case of the close button below
  // gets 55 without 53, so 53 is what sets a watched video apart.
  EXPECT_EQ(sent, (Actions{54, 53, 55}));
  EXPECT_FALSE(video.visible());
}

TEST(StandInVideo, MouseWatchesToTheEndOrClosesEarly) {
  const auto& layout = DesktopStandInVideo::layout();
  struct Case {
    Centre click;
    Actions sent;
  } cases[] = {{CentreOf(layout.watchButton), {54, 53, 55}}, {CentreOf(layout.closeButton), {54, 55}}};
  for (const Case& c : cases) {
    Actions sent;
    DesktopStandInVideo video([&](int a) { sent.push_back(a); });
    EXPECT_FALSE(video.Click(c.click.x, c.click.y));  // hidden: the game keeps the click
    video.Show("Gold");
    EXPECT_TRUE(video.Click(10, 10));  // elsewhere on the panel: taken, nothing happens
    EXPECT_TRUE(video.visible());
    EXPECT_TRUE(video.Click(c.click.x, c.click.y));
    EXPECT_EQ(sent, c.sent);
    EXPECT_FALSE(video.visible());
  }
}

TEST(StandInVideo, ASecondShowWhilePlayingIsIgnored) {
  Actions sent;
  DesktopStandInVideo video([&](int a) { sent.push_back(a); });
  video.Show("A");
  // The second show sends no further 54 and leaves the key of the first in place, so the running
  // video still belongs to "A".
  video.Show("B");
  EXPECT_EQ(sent, Actions{54});
  EXPECT_EQ(video.lockKey(), "A");
}

// The whole road of one video on the desktop: bridge → library → frames → shell → bridge.
class DesktopVideoTest : public BridgeTest {};

TEST_F(DesktopVideoTest, WatchedVideoUnlocksTheRewardClosedOneDoesNot) {
  auto library = std::make_unique<DesktopNativeLibrary>(DesktopNativeLibrary::Options{"GOOGLE_PLAY", {}, 1.0f});
  // Taken before the move, because the pointer is null afterwards. Moving it hands over ownership
  // without relocating the library, so the reference holds as long as the installed library lives.
  DesktopStandInVideo& video = library->video();
  NativePlatform::Install(std::move(library));
  engine::World::CreateObject("Application")->AddComponent<RXApplication>();
  std::vector<std::string> events;
  bridge().OnRewardedVideoStart.Add([&](const std::string& key, int) { events.push_back("start " + key); });
  bridge().OnRewardedVideoClose.Add([&](const std::string& key, int) {
    // The unlock is read inside the close handler, so the reward must already be recorded when
    // close is raised. This fails if the two arrive in the opposite order.
    events.push_back("close " + key + (bridge().IsRewardItemUnlocked(key) ? " earned" : " not earned"));
  });
  const auto& layout = DesktopStandInVideo::layout();

  bridge().ShowRewardedVideo("Gold", true);
  Frame();
  // The game is silent while the video is up, and the check after the click expects full volume
  // again.
  EXPECT_FLOAT_EQ(MasterVolume::Get(), 0.0f);
  const Centre watch = CentreOf(layout.watchButton);
  video.Click(watch.x, watch.y);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(MasterVolume::Get(), 1.0f);

  bridge().ShowRewardedVideo("Wood", true);
  Frame();
  const Centre close = CentreOf(layout.closeButton);
  video.Click(close.x, close.y);
  Frame();
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"start Gold", "close Gold earned", "start Wood", "close Wood not earned"}));

  bridge().ShowRewardedVideo("Stone", true);  // left alone, it plays out
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(events.back(), "close Stone earned");
}

}  // namespace
