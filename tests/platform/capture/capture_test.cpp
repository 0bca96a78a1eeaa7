/*
 * Renders a camera into textures through QZCaptureHelper and checks the pixels, the saved files
 * and the camera's state afterwards. The helper is static and remembers its last render and last
 * screenshot, so clipping and saving act on whatever was captured or loaded before them, and the
 * order of calls within a test matters. The fixture resets that memory before and after each test.
 * A paint function installed in CameraRender makes a pixel's colour tell its position; without
 * one, a capture shows the camera's background colour.
 */
#include "platform/capture/qz_capture_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/log.h"
#include "engine/platform_folders.h"
#include "engine/render/camera_render.h"
#include "engine/render/render_texture.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/temp_dir.h"

namespace fs = std::filesystem;

// Gives each test a main camera, a temporary folder of its own and a silent log. The helper, the
// render hook, the world and the folders are global, so TearDown puts all of them back.
class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlatformFolders::SetTemporary(dir.path() / "temporary");
    QZCaptureHelper::Reset();
    engine::GameObject* object = engine::World::CreateObject("Main Camera");
    camera = object->AddComponent<engine::Camera>();
    camera->setMain(true);
    // Chosen to be recognisable in bytes: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153. The half
    // alpha shows whether a capture was forced opaque.
    camera->setBackgroundColor({0.2f, 0.4f, 0.6f, 0.5f});
    // The earlier setting is kept so that TearDown restores it rather than simply switching output
    // on.
    output_ = engine::Log::OutputEnabled();
    engine::Log::SetOutputEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetOutputEnabled(output_);
    engine::CameraRender::Uninstall();
    QZCaptureHelper::Reset();
    engine::World::Clear();
    engine::PlatformFolders::Reset();
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Paints each pixel by its place, so that a read-back shows where it came from.
  static void PaintPlaces() {
    // Position fits in a byte only up to 255, so captures that use this painting must stay within
    // 256 pixels a side. Blue 7 and alpha 100 are constant marks.
    engine::CameraRender::Install([](engine::Camera&, engine::RenderTexture& target) {
      for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
          target.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 100});
    });
  }

  engine::Harness harness;
  TempDir dir;
  engine::Camera* camera = nullptr;

 private:
  bool output_ = true;
};

TEST_F(Capture, ACaptureHasTheAskedSizeAndSavesAsAPngOfTheSamePixels) {
  // Fractional sizes are cut, not rounded: 200.7 by 100.2 gives 200 by 100.
  QZCaptureHelper::SetCaptureScreenParm(false, {200.7f, 100.2f});
  const auto shot = QZCaptureHelper::CaptureScreen(false, -1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 200);
  EXPECT_EQ(shot->height(), 100);
  EXPECT_EQ(shot->GetPixel(199, 99), (engine::Color32{51, 102, 153, 255}));  // opaque unless asked
  const auto saved = QZCaptureHelper::SaveLastScreenshot(false);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, QZCaptureHelper::GetTemporaryFolderPath() + "screenshot.png");
  const auto decoded = engine::Texture2D::Decode(Read(*saved));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels(), shot->pixels());

  // A larger capture after a smaller one reads a target of its own size.
  PaintPlaces();
  QZCaptureHelper::SetCaptureScreenParm(false, {250, 180});
  const auto larger = QZCaptureHelper::CaptureScreen(*camera, true, -1);
  EXPECT_NE(larger, shot);
  EXPECT_EQ(larger->width(), 250);
  EXPECT_EQ(QZCaptureHelper::LastRenderTexture()->width(), 250);
  // The far corner proves the whole area was rendered and read, and alpha 100 survives because
  // this capture asked for transparency.
  EXPECT_EQ(larger->GetPixel(249, 179), (engine::Color32{249, 179, 7, 100}));

  const auto clip = QZCaptureHelper::ClipCaptureScreenTexture(10, 20, 30, 40, false);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->width(), 30);
  // The clip's origin is pixel (10, 20) of the render, and its alpha becomes 255 because
  // transparency was not asked for.
  EXPECT_EQ(clip->GetPixel(0, 0), (engine::Color32{10, 20, 7, 255}));
  EXPECT_EQ(QZCaptureHelper::GetLastScreenshotTexture2D(), clip);
  // A rectangle reaching past the render is cut at its edge.
  const auto edge = QZCaptureHelper::ClipCaptureScreenTexture(240, 170, 20, 20, true);
  // Clip pixel 9 is 240 + 9 = 249 across and 170 + 9 = 179 up, the last one inside the 250 by 180
  // render. Pixel 10 lies past it and keeps the default colour.
  EXPECT_EQ(edge->GetPixel(9, 9), (engine::Color32{249, 179, 7, 100}));
  EXPECT_EQ(edge->GetPixel(10, 10), (engine::Color32{}));
}

TEST_F(Capture, TheCullingMaskIsTheCamerasOwnAgainAfterwards) {
  int seen = 0;
  // Reads the mask while the render is running, the only moment at which a temporary one can be
  // seen.
  engine::CameraRender::Install([&](engine::Camera& c, engine::RenderTexture&) { seen = c.cullingMask(); });
  camera->setCullingMask(3);
  // A mask of -1 means the camera's own, here 3; the 16 further down applies to that one capture.
  QZCaptureHelper::CaptureScreen(*camera, false, -1);
  EXPECT_EQ(seen, 3);
  QZCaptureHelper::CaptureScreen(*camera, false, 16);
  EXPECT_EQ(seen, 16);
  EXPECT_EQ(camera->cullingMask(), 3);
  EXPECT_EQ(camera->targetTexture(), nullptr);
}

TEST_F(Capture, NothingCapturedYetOrNoCamera) {
  EXPECT_EQ(QZCaptureHelper::ClipCaptureScreenTexture(0, 0, 4, 4, false), nullptr);
  EXPECT_EQ(QZCaptureHelper::SaveLastScreenshot(false), std::nullopt);
  EXPECT_FALSE(QZCaptureHelper::SaveLastScreenshot((dir.path() / "x.png").string(), false));
  // A null template must leave the watermark state untouched, wait time included, so no later
  // update acts on it.
  QZCaptureHelper::AppendWatermarkTemplate(nullptr, [](engine::Texture2DRef) {}, 1, 5);
  EXPECT_FALSE(QZCaptureHelper::WatermarkInfo().NeedAppendWatermark);
  EXPECT_EQ(QZCaptureHelper::WatermarkInfo().WaitTime, 0.f);
  // The overload without a camera argument depends on there being a main camera and returns null
  // when there is none.
  camera->setMain(false);
  EXPECT_EQ(QZCaptureHelper::CaptureScreen(false, -1), nullptr);
}

TEST_F(Capture, AScreenshotFromAFileIsSavedByteForByte) {
  engine::Texture2D picture(3, 2);
  picture.SetPixel(1, 1, {9, 8, 7, 255});
  const fs::path source = dir.path() / "picture.png";
  QZCaptureHelper::SaveTextureToDisk(picture, source.string());
  const auto loaded = QZCaptureHelper::CaptureScreenFromFile(source.string());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixel(1, 1), (engine::Color32{9, 8, 7, 255}));
  ASSERT_TRUE(QZCaptureHelper::SaveLastScreenshot((dir.path() / "copy.png").string(), false));
  // Compares the encoded bytes, not the decoded pixels, so a copy that merely looks the same would
  // not pass.
  EXPECT_EQ(Read(dir.path() / "copy.png"), Read(source));
  EXPECT_EQ(QZCaptureHelper::CaptureScreenFromFile((dir.path() / "missing.png").string()), nullptr);
  // A camera capture afterwards writes its own pixels again.
  QZCaptureHelper::CaptureScreen(false, -1);
  // Writes over the same copy.png; the bytes of the loaded picture must no longer be used once a
  // camera capture has replaced it.
  ASSERT_TRUE(QZCaptureHelper::SaveLastScreenshot((dir.path() / "copy.png").string(), false));
  EXPECT_NE(Read(dir.path() / "copy.png"), Read(source));
}

TEST_F(Capture, AWatermarkIsStampedOnceItsWaitHasPassed) {
  QZCaptureHelper::SetCaptureScreenParm(false, {8, 8});
  QZCaptureHelper::CaptureScreen(false, -1);
  engine::GameObject* mark = engine::World::CreateObject("Watermark");
  mark->SetActive(false);
  engine::Texture2DRef result;
  int calls = 0;
  // Differs from the 9 passed below, so both the change during the wait and the return to -1 can
  // be seen.
  camera->setDepth(-1);
  PaintPlaces();
  QZCaptureHelper::AppendWatermarkTemplate(mark, [&](engine::Texture2DRef texture) {
    result = std::move(texture);
    ++calls;
  }, 1, 9);
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_EQ(camera->depth(), 9.f);
  float waited = 0;
  // The test calls the late update itself after each frame. The three-second limit ends the loop
  // if the callback never comes.
  while (calls == 0 && waited < 3) {
    harness.Frames(1);
    waited += engine::Time::deltaTime();
    QZCaptureHelper::LateUpdateAppendWatermark();
  }
  EXPECT_EQ(calls, 1);
  EXPECT_GT(waited, 1.f);
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_EQ(camera->depth(), -1.f);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetPixel(3, 4), (engine::Color32{3, 4, 7, 100}));
  // One more update after completion must not run the callback a second time.
  QZCaptureHelper::LateUpdateAppendWatermark();
  EXPECT_EQ(calls, 1);
}
