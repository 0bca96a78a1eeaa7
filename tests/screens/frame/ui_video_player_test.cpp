// UIVideoPlayer over the engine's player and the tests' small clips: the picture reaches
// the image in each mode (and in Image mode through one texture and one sprite however
// long it plays), the seek bar follows the clip, and the operations the template binds
// seek, step, pause and play as the buttons need.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/effects/video_player.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/render_texture.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "screens/frame/video/ui_video_player.h"
#include "tests/engine/temp_dir.h"

namespace {

// The clips run at 24 frames a second, so one step moves the player by one clip frame and 24 steps
// make a second.
constexpr float kFrame = 1.0f / 24;

class VideoScreen : public ::testing::Test {
 protected:
  // Points the resource root at a temporary folder holding just these clips. The small screen
  // matters too, because Image mode makes its texture the size of the screen.
  void SetUp() override {
    const std::filesystem::path clips = std::filesystem::path(TEMPLE_SOURCE_DIR) / "tests/engine/fixtures/Video";
    std::filesystem::create_directories(dir_.path() / "Video");
    for (const char* clip : {"steps", "frames_35", "frames_36"})
      std::filesystem::copy_file(clips / (std::string(clip) + ".webm"), dir_.path() / "Video" / (std::string(clip) + ".webm"));
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(dir_.path());
    engine::Screen::SetSize(32, 32);
    engine::Time::Reset();
  }
  // The world is cleared first, while the clip files still exist: the temporary folder goes only
  // when the fixture is destroyed. The root and screen size are global, so they are put back for
  // other tests.
  void TearDown() override {
    engine::World::Clear();
    engine::Resources::SetRoot(previousRoot_);
    engine::Screen::SetSize(1080, 1920);
  }

  // A movie object as a template would hold it: the player, the image the mode asks
  // for, the component, and a seek bar when asked.
  UIVideoPlayer& Make(UIVideoPlayer::UIMode mode, bool withSlider = false, const char* clip = "steps") {
    engine::GameObject* object = engine::World::CreateObject("Movie");
    player = object->AddComponent<engine::VideoPlayer>();
    player->setClip(clip);
    if (mode == UIVideoPlayer::UIMode::Image) image = object->AddComponent<engine::Image>();
    if (mode == UIVideoPlayer::UIMode::RawImage) raw = object->AddComponent<engine::RawImage>();
    auto* ui = object->AddComponent<UIVideoPlayer>();
    // Mode and slider must be set before the first frame below, in which the component starts and
    // reads them.
    ui->GLUI = mode;
    if (withSlider) {
      slider = engine::World::CreateObject("Seek")->AddComponent<engine::Slider>();
      ui->slider = slider->handle<engine::Slider>();
      // Wires the bar back to the component, so the player moves the bar and the bar can seek the
      // player. Following must not set off a seek, or playback would keep jumping back to whole
      // seconds.
      slider->onValueChanged.AddListener([ui](float value) { ui->OnValueChanged(value); });
    }
    Frames(1);  // the component starts
    return *ui;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(kFrame);
  }

  // These four belong to the world and stay null unless Make creates them. Clearing the world
  // leaves them dangling until the next Make.
  engine::VideoPlayer* player = nullptr;
  engine::Image* image = nullptr;
  engine::RawImage* raw = nullptr;
  engine::Slider* slider = nullptr;

 private:
  TempDir dir_;
  std::filesystem::path previousRoot_;
};

TEST_F(VideoScreen, ImageModeShowsEveryFrameThroughOneTextureAndOneSprite) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::Image);
  // 300 frames are 12.5 seconds, so the two-second clip loops several times and the loop point is
  // covered as well.
  player->setLooping(true);
  ui.Play(true);
  Frames(1);
  ASSERT_TRUE(image->sprite());
  const auto sprite = image->sprite();
  // A bare pointer, so that the test does not add to the use count checked at the end.
  const engine::Texture2D* texture = ui.frameTexture().get();
  ASSERT_TRUE(texture);
  EXPECT_EQ(sprite->texture.get(), texture);
  EXPECT_EQ(texture->width(), 32) << "the screen's size";
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    ASSERT_EQ(image->sprite(), sprite) << "frame " << i;
    ASSERT_EQ(ui.frameTexture().get(), texture) << "frame " << i;
  }
  EXPECT_EQ(ui.frameTexture().use_count(), 2) << "held by the component and its one sprite only";
  // What the image shows is the frame the player stands on.
  const engine::Color32 shown = texture->GetPixel(16, 16);
  // The clip's colour tells its frame: frame 24 has red 130 and green 104. The tolerance of 2
  // allows for lossy video, yet is less than the step from one frame to the next.
  EXPECT_NEAR(shown.r, 10 + 5 * player->frame(), 2);
  EXPECT_NEAR(shown.g, 200 - 4 * player->frame(), 2);
  EXPECT_EQ(sprite->pivot.x, 0.5f);
  EXPECT_EQ(sprite->pivot.y, 0.5f);
}

TEST_F(VideoScreen, RawImageModeHandsOverThePlayersOwnPicture) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::RawImage);
  EXPECT_EQ(player->targetTexture(), nullptr) << "read on demand, never drawn into a target";
  ui.SetTime(1);
  Frames(1);
  ASSERT_EQ(raw->picture(), player->texture());
  const engine::Texture2D* picture = raw->picture()->Picture();
  ASSERT_TRUE(picture);
  // Compared with the frame the player stands on, so it holds whether or not playback moved on
  // during that step.
  EXPECT_NEAR(picture->GetPixel(0, 0).r, 10 + 5 * player->frame(), 2);
}

TEST_F(VideoScreen, NoneModeFollowsThePlayerButHandsNoFrameOn) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::None, true);
  // An image is there to be written to, so a mode that wrongly handed frames on would be caught.
  engine::Image* bystander = player->gameObject().AddComponent<engine::Image>();
  ui.Play(false);
  Frames(30);
  EXPECT_EQ(bystander->sprite(), nullptr);
  EXPECT_EQ(ui.frameTexture(), nullptr);
  EXPECT_EQ(player->targetTexture(), nullptr);
  EXPECT_EQ(slider->value(), 1) << "the seek bar still follows";
}

// At 24 frames a second 35 frames last 1.458 seconds and give 1, while 36 last exactly 1.5 and
// give 2.
TEST_F(VideoScreen, TheLengthInWholeSecondsRoundsToNearest) {
  struct Case {
    const char* clip;
    int seconds;
  };
  for (const Case& c : {Case{"frames_35", 1}, Case{"frames_36", 2}, Case{"steps", 2}}) {
    UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::None, false, c.clip);
    EXPECT_EQ(ui.GetTime(), c.seconds) << c.clip;
    // Removes this case's movie, so `ui` must not be used past this point.
    engine::World::Clear();
  }
}

TEST_F(VideoScreen, TheSeekBarSpansTheClipFollowsItAndStopsAtTheEnd) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::None, true);
  EXPECT_EQ(slider->maxValue(), 2);
  ui.Play(false);
  Frames(30);  // 1.25 s
  EXPECT_EQ(slider->value(), 1) << "whole seconds, truncated";
  EXPECT_TRUE(player->isPlaying()) << "following the bar does not seek the player";
  // Makes 60 steps in all, 2.5 seconds, which is past the end of the clip.
  Frames(30);
  EXPECT_FALSE(player->isPlaying()) << "the end pauses the player";
  EXPECT_EQ(slider->value(), 2);

  // Even a looping clip stops at its end while it has a seek bar.
  player->setLooping(true);
  ui.PlayOrPause();
  EXPECT_TRUE(player->isPlaying());
  Frames(60);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(slider->value(), 2);
  ui.PlayOrPause();
  EXPECT_TRUE(player->isPlaying()) << "plays on from where the player stands";
}

TEST_F(VideoScreen, MovingTheBarSeeksToItsWholeSecondAndPlays) {
  Make(UIVideoPlayer::UIMode::None, true);
  // Nothing calls Play here: the slider's listener does it all. 1.7 is cut to second 1, which is
  // frame 24.
  slider->setValue(1.7f);
  EXPECT_EQ(player->frame(), 24);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoScreen, StepsGoForwardAndBackByTheProgressValue) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::None);
  ui.progressValue = 0.5f;
  struct Case {
    float from;
    void (UIVideoPlayer::*step)();
    long frame;  // at the whole part of the new time
  };
  // The new time is cut to whole seconds: 0.7 + 0.5 = 1.2 and 1.9 - 0.5 = 1.4 both give second 1,
  // frame 24, while 1.2 - 0.5 = 0.7 gives frame 0.
  for (const Case& c : {Case{0.7f, &UIVideoPlayer::ProgressPlus, 24}, Case{1.9f, &UIVideoPlayer::ProgressSub, 24},
                        Case{1.2f, &UIVideoPlayer::ProgressSub, 0}, Case{0.2f, &UIVideoPlayer::ProgressSub, 0}}) {
    player->setTime(c.from);
    (ui.*c.step)();
    EXPECT_EQ(player->frame(), c.frame) << "from " << c.from;
    EXPECT_TRUE(player->isPlaying());
  }
  // 0.2 - 0.5 = -0.3 is cut to 0 anyway, but 0.2 - 1.5 = -1.3 would be cut to -1, so only this
  // step shows that the time is held at the start.
  ui.progressValue = 1.5f;  // a step back from the first seconds asks for a time before the start
  player->setTime(0.2);
  ui.ProgressSub();
  EXPECT_EQ(player->frame(), 0);
}

TEST_F(VideoScreen, PlayPauseStopAndANewSource) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::None);
  ui.SetTime(1);
  Frames(5);
  ui.Play(true);
  EXPECT_EQ(player->frame(), 0) << "a replay starts over";
  ui.PlayOrPause();
  EXPECT_FALSE(player->isPlaying());
  ui.Play(false);
  EXPECT_TRUE(player->isPlaying());
  ui.Pause();
  EXPECT_TRUE(player->isPaused());
  ui.Stop();
  // A stopped player stands on no frame, unlike a paused one, which keeps its place.
  EXPECT_EQ(player->frame(), -1);

  // The second argument decides whether the new source starts playing. The address below uses a
  // reserved name that never resolves, so only the stored address and the stopped state are
  // checked.
  ui.SetVideoClip(UIVideoPlayer::Clip{"frames_36"}, true);
  EXPECT_EQ(player->clip(), "frames_36");
  EXPECT_TRUE(player->isPlaying());
  ui.SetVideoClip(UIVideoPlayer::Url{"https://example.invalid/talk.webm"}, false);
  EXPECT_EQ(player->url(), "https://example.invalid/talk.webm");
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoScreen, ADestroyedComponentNoLongerHearsThePlayer) {
  UIVideoPlayer& ui = Make(UIVideoPlayer::UIMode::None, true);
  // Only the component goes; the player lives on, and a callback left on it would run on a
  // destroyed object.
  engine::World::Destroy(&ui);
  Frames(1);
  EXPECT_FALSE(player->frameReady);
  EXPECT_FALSE(player->loopPointReached);
}

}  // namespace
