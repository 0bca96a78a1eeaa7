// The video player against a small committed clip (48 frames at 24 fps, a key frame
// every 12, each frame one flat colour of its own: red 10 + 5 i, green 200 - 4 i, blue
// 60 for the first 24 frames and 180 after), so that a wrong frame, a seek that lands
// beside its frame or a picture made without being asked for shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/effects/video_player.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/render_texture.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/effects/video_colours.h"
#include "tests/engine/temp_dir.h"

using engine::VideoPlayer;

namespace {

// Gives each test a player in a resource folder of its own, holding a good clip and a file that is
// no video. Log output is switched off and the messages are gathered in a string instead, so tests
// can look for the file names in them.
class Video : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(dir_.path() / "Video");
    std::filesystem::copy_file(std::filesystem::path(ENGINE_FIXTURES) / "Video/steps.webm", dir_.path() / "Video/intro.webm");
    std::ofstream(dir_.path() / "Video/broken.webm") << "not a video at all";
    engine::Resources::SetRoot(dir_.path());
    engine::Time::Reset();
    engine::Log::SetOutputEnabled(false);
    logId_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logged += m + "\n"; });
    video = engine::World::CreateObject("Movie")->AddComponent<VideoPlayer>();
  }
  void TearDown() override {
    // The subscriber captures this fixture and writes to its string, so it must be gone before the
    // fixture is.
    engine::Log::Unsubscribe(logId_);
    engine::Log::SetOutputEnabled(true);
    engine::World::Clear();
    engine::Resources::SetRoot(previousRoot_);
  }
  static void Steps(int count) {
    // Twenty steps make one second, in which the 24 fps clip moves on by 24 frames.
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(0.05f);
  }
  engine::Color32 Shown() {
    // Asking for the picture is what gets the current frame decoded, so calling this is part of
    // what some tests measure. With no picture it returns a default colour.
    const engine::Texture2D* picture = video->texture()->Picture();
    return picture ? picture->GetPixel(16, 16) : engine::Color32{};
  }

  VideoPlayer* video = nullptr;
  std::string logged;

 private:
  int logId_ = 0;
  TempDir dir_;
  std::filesystem::path previousRoot_;
};

TEST_F(Video, FramesFollowTheClockAndTheEndIsReported) {
  ASSERT_TRUE(video->setClip("intro"));
  EXPECT_EQ(video->frameCount(), 48);
  EXPECT_DOUBLE_EQ(video->frameRate(), 24);
  EXPECT_DOUBLE_EQ(video->length(), 2.0);
  std::vector<long> frames;
  int ends = 0;
  video->setSendFrameReadyEvents(true);
  video->frameReady = [&frames](VideoPlayer&, long frame) { frames.push_back(frame); };
  video->loopPointReached = [&ends](VideoPlayer&) { ++ends; };
  EXPECT_EQ(video->frame(), -1);

  video->Play();
  Steps(21);  // 1.05 s
  // 1.05 s * 24 = 25.2, and the frame shown is the whole part.
  EXPECT_EQ(video->frame(), 25);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 25);

  video->Pause();
  Steps(20);
  EXPECT_EQ(video->frame(), 25);
  EXPECT_TRUE(video->isPaused());
  video->Play();
  // Play after Pause goes on from 1.05 s; another 1.2 s makes 2.25 s, past the 2 s end, which is
  // reported once.
  Steps(24);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(video->frame(), 47);  // stays on the last frame

  video->setLooping(true);
  video->Play();
  // Play on an ended clip begins again from the start. 4.1 s pass the end at 2 s and at 4 s, so
  // the count goes from 1 to 3.
  Steps(82);  // 4.1 s
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(video->isPlaying());

  video->Stop();
  // Stop differs from reaching the end: no frame is current, the time is back at 0 and the picture
  // is gone.
  EXPECT_EQ(video->frame(), -1);
  EXPECT_DOUBLE_EQ(video->time(), 0);
  EXPECT_EQ(video->texture()->Picture(), nullptr) << "stopped: no frame shown";
}

TEST_F(Video, SeekingClampsToTheClip) {
  ASSERT_TRUE(video->setClip("intro"));
  // Seeking works without Play. 1.55 * 24 = 37.2 gives frame 37, and the other way round frame 6
  // starts at 6 / 24 = 0.25 s.
  video->setTime(1.55);
  EXPECT_EQ(video->frame(), 37);
  video->setFrame(6);
  EXPECT_DOUBLE_EQ(video->time(), 0.25);
  // Times outside the clip land on its last or first frame.
  video->setTime(99);
  EXPECT_EQ(video->frame(), 47);
  video->setTime(-3);
  EXPECT_EQ(video->frame(), 0);
}

TEST_F(Video, DecodedFramesHaveTheirOwnColoursInAnyOrderOfSeeking) {
  ASSERT_TRUE(video->setClip("intro"));
  // Forward within a key frame's run, across key frames, back, far ahead, the last.
  for (int frame : {0, 1, 5, 11, 12, 13, 30, 3, 47, 24, 23, 46, 0}) {
    video->setFrame(frame);
    ASSERT_EQ(video->frame(), frame);
    // Neighbouring frames differ by 5 in red and 4 in green, while Near allows 2, so being one
    // frame off fails. Frames 23 and 24 also lie on either side of the jump in blue.
    EXPECT_TRUE(Near(Shown(), FrameColour(frame))) << "frame " << frame;
  }
  const engine::Texture2D* picture = video->texture()->Picture();
  EXPECT_EQ(picture->width(), 32);
  EXPECT_EQ(picture->height(), 32);
}

TEST_F(Video, APictureIsDecodedOnlyWhenItIsRead) {
  ASSERT_TRUE(video->setClip("intro"));
  video->Play();
  Steps(10);
  const engine::Texture2D* picture = video->texture()->Picture();
  ASSERT_TRUE(picture);
  // The revision goes up when a frame is decoded into the picture. The pointer is kept so that
  // later checks can read the count without asking for the picture, which would itself decode.
  const unsigned long first = picture->revision();
  Steps(10);  // ten frames on: the clock moves, nothing is decoded
  EXPECT_EQ(picture->revision(), first);
  EXPECT_TRUE(Near(Shown(), FrameColour(static_cast<int>(video->frame()))));
  // Twelve frames went by in those steps, yet only the one that was asked for was decoded.
  EXPECT_EQ(picture->revision(), first + 1);
  Shown();
  EXPECT_EQ(picture->revision(), first + 1) << "the same frame read twice is decoded once";
}

TEST_F(Video, ATargetTextureGetsEveryNewFrameAtItsOwnSize) {
  ASSERT_TRUE(video->setClip("intro"));
  // Smaller than the 32 x 32 clip and of another shape, so the frame has to be scaled to fit. Two
  // opposite corners are read to show that it fills the target.
  auto target = std::make_shared<engine::RenderTexture>(8, 4, 24);
  video->setTargetTexture(target);
  // With a target set, the seek alone fills it; nobody asks for the player's own picture here.
  video->setFrame(30);
  EXPECT_TRUE(Near(target->GetPixel(7, 3), FrameColour(30)));
  video->setFrame(2);
  EXPECT_TRUE(Near(target->GetPixel(0, 0), FrameColour(2)));
}

TEST_F(Video, MissingOrBrokenClipsAreLoggedAndShowNothing) {
  // A missing file is refused at once and its path logged, whereas a file that exists is accepted
  // and fails only when it is decoded.
  EXPECT_FALSE(video->setClip("missing"));
  EXPECT_NE(logged.find("Video/missing.webm"), std::string::npos);
  video->Play();
  EXPECT_FALSE(video->isPlaying());  // no source

  ASSERT_TRUE(video->setClip("broken")) << "the file is there; what it holds shows when it is read";
  video->Play();
  Steps(5);
  EXPECT_DOUBLE_EQ(video->length(), 0);
  // A clip that cannot be read has length 0 and never gets a current frame, even after Play and
  // several steps.
  EXPECT_EQ(video->frame(), -1);
  EXPECT_EQ(video->texture()->Picture(), nullptr);
  EXPECT_NE(logged.find("broken.webm"), std::string::npos);
}

TEST_F(Video, AnAddressHasNoLengthAndNeverEnds) {
  int ends = 0;
  video->loopPointReached = [&ends](VideoPlayer&) { ++ends; };
  video->setUrl("https://example.invalid/intro.mp4");
  video->Play();
  // Ten seconds, five times the length of the test clip, without an end being reported. With no
  // known length there is nothing to compare the time with.
  Steps(200);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_EQ(ends, 0);
  // An address gives no texture at all, unlike a broken clip, which has a texture without a
  // picture.
  EXPECT_EQ(video->texture(), nullptr);
}

}  // namespace
