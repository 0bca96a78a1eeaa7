/*
 * Takes screenshots by rendering a camera into an off-screen target and reading that into a
 * texture. Both are kept in one shared state, on which clipping, saving and watermarking then
 * work, so a capture has to come first. A picture loaded from a file has a texture but no render
 * target; it can be saved, but not clipped or watermarked. A watermark is finished over several
 * frames: the request shows the template, and the late update counts down, renders again and
 * reports back.
 */
#include "platform/capture/qz_capture_helper.h"

#include <filesystem>
#include <fstream>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform_folders.h"
#include "engine/render/render_texture.h"
#include "engine/resets.h"
#include "engine/time.h"

namespace {

// The render target belongs to this state alone, while the texture is shared with callers.
// `lastFromFileName` is set by loading from a file and cleared by the next camera capture; while
// set, saving copies that file. `capSize` counts only when `isCapFullScreen` is false.
struct CaptureState {
  std::unique_ptr<engine::RenderTexture> lastRender;
  engine::Texture2DRef lastTexture;
  std::optional<std::string> lastFromFileName;
  AppendWatermarkInfo watermark;
  bool isCapFullScreen = true;
  engine::Vector2 capSize{0, 0};
};

CaptureState& S() {
  static CaptureState state;
  // The static initializer runs once, so the reset is registered on first use and not again.
  static const bool registered = [] {
    engine::Resets::Add("screen capture", [] { QZCaptureHelper::Reset(); });
    return true;
  }();
  (void)registered;
  return state;
}

constexpr float kFileWaitSeconds = 3;

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, because buffered bytes may fail to reach the disk only at this point.
  out.close();
  if (out) return true;
  engine::Log::Error("QZCaptureHelper: cannot write " + path);
  return false;
}

void ShowTemplate(bool show) {
  if (engine::GameObject* shown = S().watermark.CurWatermarkTemp.get()) shown->SetActive(show);
}

}  // namespace

void QZCaptureHelper::SetCaptureScreenParm(bool isfullscreen, engine::Vector2 size) {
  // Takes effect at the next CaptureScreen, where fractions of the size are cut off.
  S().isCapFullScreen = isfullscreen;
  S().capSize = size;
}

engine::Texture2DRef QZCaptureHelper::CaptureScreen(bool isTransparent, int cullingMask) {
  engine::Camera* camera = engine::Camera::MainCamera();
  if (!camera) {
    engine::Log::Info("RXUtils CaptureScreen: not found the mainCamera.");
    return nullptr;
  }
  return CaptureScreen(*camera, isTransparent, cullingMask);
}

engine::Texture2DRef QZCaptureHelper::CaptureScreen(engine::Camera& camera, bool isTransparent, int cullingMask) {
  CaptureState& s = S();
  s.lastFromFileName.reset();
  const int savedMask = camera.cullingMask();
  // A mask of -1 keeps the camera's own mask; another value applies to this one render and is
  // undone below.
  if (cullingMask != -1) camera.setCullingMask(cullingMask);
  const int width = s.isCapFullScreen ? engine::Screen::width() : static_cast<int>(s.capSize.x);
  const int height = s.isCapFullScreen ? engine::Screen::height() : static_cast<int>(s.capSize.y);
  // A target of another size would be read into a texture of this size, past its end
  // when larger: it is made again at the capture size.
  if (s.lastRender && (s.lastRender->width() != width || s.lastRender->height() != height)) s.lastRender.reset();
  if (!s.lastRender) s.lastRender = std::make_unique<engine::RenderTexture>(width, height, 24);
  // The texture is reused only if it matches both the screen and the capture size. Repeated
  // full-screen captures therefore overwrite the texture returned earlier, while a 200x200 capture
  // on a 1080x1920 screen gets a new one each time.
  if (s.lastTexture && (s.lastTexture->width() != engine::Screen::width() ||
                        s.lastTexture->height() != engine::Screen::height() || s.lastTexture->width() != width ||
                        s.lastTexture->height() != height))
    s.lastTexture.reset();
  if (!s.lastTexture) s.lastTexture = std::make_shared<engine::Texture2D>(width, height);
  camera.setTargetTexture(s.lastRender.get());
  camera.Render();
  // The target is set to none, not back to one the camera may have had before.
  camera.setTargetTexture(nullptr);
  s.lastTexture->ReadPixels(*s.lastRender, 0, 0, s.lastRender->width(), s.lastRender->height(), 0, 0, !isTransparent);
  if (cullingMask != -1) camera.setCullingMask(savedMask);
  return s.lastTexture;
}

engine::Texture2DRef QZCaptureHelper::ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
  CaptureState& s = S();
  if (!s.lastRender || !s.lastTexture) {
    engine::Log::Error("Please use CaptureScreen before call me!");
    return nullptr;
  }
  // A new texture leaves the one returned earlier untouched. The pixels come from the render
  // target, so x and y refer to the whole capture even after an earlier clip.
  s.lastTexture = std::make_shared<engine::Texture2D>(w, h);
  s.lastTexture->ReadPixels(*s.lastRender, x, y, w, h, 0, 0, !isTransparent);
  return s.lastTexture;
}

engine::Texture2DRef QZCaptureHelper::CaptureScreenFromFile(const std::string& fullPath) {
  // Drops the render target too, so clipping and watermarking refuse until the next camera
  // capture.
  ReleaseLastScreenshot();
  CaptureState& s = S();
  s.lastFromFileName = fullPath;
  const std::string url = fullPath.find("://") == std::string::npos ? "file://" + fullPath : fullPath;
  const engine::HttpResult result = engine::Http::Fetch({.url = url, .timeoutSeconds = kFileWaitSeconds});
  if (result.kind != engine::HttpErrorKind::None) return nullptr;
  s.lastTexture = engine::Texture2D::Decode(result.body);
  return s.lastTexture;
}

engine::Texture2DRef QZCaptureHelper::GetLastScreenshotTexture2D() { return S().lastTexture; }

// Callers that still hold the texture keep it alive. The remembered file name stays, so a picture
// from a file can still be saved.
void QZCaptureHelper::ReleaseLastScreenshot() {
  CaptureState& s = S();
  if (s.lastRender) s.lastRender->Release();
  s.lastRender.reset();
  s.lastTexture.reset();
}

bool QZCaptureHelper::SaveLastScreenshot(const std::string& toFileNameFullPath, bool /*isTransparent*/) {
  CaptureState& s = S();
  if (s.lastFromFileName) {
    std::error_code ec;
    // Copying keeps the file's own bytes and format instead of encoding the texture again, and
    // replaces an existing target.
    std::filesystem::copy_file(*s.lastFromFileName, toFileNameFullPath, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec) return true;
    engine::Log::Error("QZCaptureHelper: cannot copy " + *s.lastFromFileName + " to " + toFileNameFullPath + ": " +
                       ec.message());
    return false;
  }
  if (!s.lastTexture) return false;
  return WriteFile(toFileNameFullPath, s.lastTexture->EncodeToPNG());
}

std::optional<std::string> QZCaptureHelper::SaveLastScreenshot(bool isTransparent) {
  // The name is fixed, so each save replaces the previous one.
  const std::string path = GetTemporaryFolderPath() + "screenshot.png";
  if (!SaveLastScreenshot(path, isTransparent)) return std::nullopt;
  return path;
}

std::string QZCaptureHelper::GetTemporaryFolderPath() {
  const auto folder = engine::PlatformFolders::Temporary();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Callers append a bare file name, hence the closing slash. A folder that could not be created
  // shows up later, when writing into it fails.
  return folder.string() + "/";
}

std::string QZCaptureHelper::SaveTextureToTemporaryFolderPath(const engine::Texture2D& texture) {
  return SaveTextureToDisk(texture, GetTemporaryFolderPath() + "temptexture.png");
}

std::string QZCaptureHelper::SaveTextureToDisk(const engine::Texture2D& texture, const std::string& fileNameFullPath) {
  // The path is returned even if writing fails; the failure appears only in the log.
  WriteFile(fileNameFullPath, texture.EncodeToPNG());
  return fileNameFullPath;
}

void QZCaptureHelper::AppendWatermarkTemplate(engine::GameObject* watermarkTemplate, EventAppendWatermarkOver callback,
                                              float waitTime, int cameraDepth) {
  CaptureState& s = S();
  // Hides the previous template while its handle is still known; once the handle is replaced,
  // nothing here could reach it.
  ShowTemplate(false);
  s.watermark.CurWatermarkTemp = {};
  if (!s.lastRender || !s.lastTexture) {
    engine::Log::Error("Please use CaptureScreen before call me!");
    // Without a capture, a request still waiting is cancelled as well, and neither callback is
    // called.
    s.watermark.WaitTime = 0;
    s.watermark.NeedAppendWatermark = false;
    s.watermark.OnAppendWatermarkOver = nullptr;
    return;
  }
  s.watermark.OnAppendWatermarkOver = std::move(callback);
  s.watermark.CurWatermarkTemp = watermarkTemplate ? watermarkTemplate->handle() : engine::Handle<engine::GameObject>{};
  s.watermark.WaitTime = waitTime;
  s.watermark.NeedAppendWatermark = true;
  if (engine::Camera* main = engine::Camera::MainCamera()) {
    // The old depth is remembered for LateUpdateAppendWatermark to put back after rendering.
    s.watermark.UICameraDepth = main->depth();
    main->setDepth(static_cast<float>(cameraDepth));
  }
  ShowTemplate(true);
}

void QZCaptureHelper::LateUpdateAppendWatermark() {
  CaptureState& s = S();
  if (!s.watermark.NeedAppendWatermark) return;
  // Zero still waits one call: with a wait of 0 and a frame of 0.016 s, the first call leaves
  // -0.016 and the second renders. The template is thus active before the picture is taken.
  if (s.watermark.WaitTime >= 0) {
    s.watermark.WaitTime -= engine::Time::deltaTime();
    return;
  }
  s.watermark.NeedAppendWatermark = false;
  if (engine::Camera* main = engine::Camera::MainCamera()) {
    // The main camera draws the scene as it is now, template included, whichever camera made the
    // capture.
    main->setTargetTexture(s.lastRender.get());
    main->Render();
    main->setTargetTexture(nullptr);
    main->setDepth(s.watermark.UICameraDepth);
  }
  if (s.lastRender && s.lastTexture)
    s.lastTexture->ReadPixels(*s.lastRender, 0, 0, s.lastRender->width(), s.lastRender->height(), 0, 0);
  ShowTemplate(false);
  // If the screenshot was released during the wait, the callback receives a null texture.
  if (s.watermark.OnAppendWatermarkOver) s.watermark.OnAppendWatermarkOver(s.lastTexture);
}

// The pointer stays valid only until the target is released, remade at another size or reset.
const engine::RenderTexture* QZCaptureHelper::LastRenderTexture() { return S().lastRender.get(); }

const AppendWatermarkInfo& QZCaptureHelper::WatermarkInfo() { return S().watermark; }

void QZCaptureHelper::Reset() {
  CaptureState& s = S();
  // A waiting watermark request is dropped without its callback being called.
  s = CaptureState{};
}
