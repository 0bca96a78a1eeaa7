/*
 * Draws a camera into a texture through one installed renderer held in a function's static, or
 * clears the texture to the background colour when there is none.
 */
#include "engine/render/camera_render.h"

#include "engine/camera.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

CameraRender::Renderer& Installed() {
  static CameraRender::Renderer renderer;
  return renderer;
}

Color32 Bytes(const Color& color) {
  const auto channel = [](float value) {
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(value <= 0 ? 0 : value >= 1 ? 255 : value * 255.0f + 0.5f);
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void CameraRender::Install(Renderer renderer) { Installed() = std::move(renderer); }

// Assigning nullptr empties the function, so Render falls back to the clear.
void CameraRender::Uninstall() { Installed() = nullptr; }

void CameraRender::Render(Camera& camera, RenderTexture& target) {
  target.Create();
  if (Installed()) {
    Installed()(camera, target);
    return;
  }
  target.Clear(Bytes(camera.backgroundColor()));
}

}  // namespace engine
