#pragma once
// Screen capture: a camera rendered into an off-screen target and read back into the
// last screenshot, rectangles cut out of it, a screenshot loaded from a file instead,
// PNG files of it or of any texture, and a watermark stamped by showing a template and
// rendering again. Everything is class-wide; nothing in the game calls it, and nothing
// runs the watermark's late step.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/texture/texture2d.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

using EventAppendWatermarkOver = std::function<void(engine::Texture2DRef resultTexture)>;

struct AppendWatermarkInfo {
  bool NeedAppendWatermark = false;
  float WaitTime = 1;
  engine::Handle<engine::GameObject> CurWatermarkTemp;
  float UICameraDepth = 0;
  EventAppendWatermarkOver OnAppendWatermarkOver;
};

class QZCaptureHelper {
 public:
  static void SetCaptureScreenParm(bool isfullscreen, engine::Vector2 size);
  // With the main camera; none (logged) without one.
  static engine::Texture2DRef CaptureScreen(bool isTransparent, int cullingMask);
  static engine::Texture2DRef CaptureScreen(engine::Camera& camera, bool isTransparent, int cullingMask);
  // A rectangle of the last render, rows from the top; none before any capture.
  static engine::Texture2DRef ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent);
  // Waits at most 3 s for the file; none after that or for a file that is no picture.
  static engine::Texture2DRef CaptureScreenFromFile(const std::string& fullPath);
  static engine::Texture2DRef GetLastScreenshotTexture2D();
  static void ReleaseLastScreenshot();
  // A screenshot loaded from a file is copied as it is; a captured one is written as PNG.
  // False when there is nothing to save or the file cannot be written (logged).
  static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
  static std::optional<std::string> SaveLastScreenshot(bool isTransparent);
  static std::string GetTemporaryFolderPath();
  static std::string SaveTextureToTemporaryFolderPath(const engine::Texture2D& texture);
  static std::string SaveTextureToDisk(const engine::Texture2D& texture, const std::string& fileNameFullPath);
  static void AppendWatermarkTemplate(engine::GameObject* watermarkTemplate, EventAppendWatermarkOver callback,
                                      float waitTime, int cameraDepth);
  // Once a frame after the frame's updates, by whoever hosts a watermark.
  static void LateUpdateAppendWatermark();

  static const engine::RenderTexture* LastRenderTexture();
  static const AppendWatermarkInfo& WatermarkInfo();
  // Back to the state of a new process.
  static void Reset();
};
