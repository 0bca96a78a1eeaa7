/*
 * Serves camera captures by drawing a whole frame into a temporary texture and copying its pixels
 * into the engine's target. The camera argument is ignored.
 */
#include "hosts/desktop/capture_renderer.h"

#include "engine/log.h"
#include "engine/render/camera_render.h"
#include "engine/render/render_texture.h"

namespace temple::desktop {

// The callback keeps the renderer pointer and a reference to frames, so both must outlive its
// installation.
void InstallCaptureRenderer(SDL_Renderer* renderer, FrameRenderer& frames) {
  engine::CameraRender::Install([renderer, &frames](engine::Camera&, engine::RenderTexture& target) {
    const int width = target.width(), height = target.height();
    if (width <= 0 || height <= 0) return;
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture) {
      engine::Log::Error(std::string("cannot make a picture to capture into: ") + SDL_GetError());
      return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, picture);
    frames.Draw(width, height);
    // Reads the current render target, so it must run before the previous one is restored. Each
    // row takes width * 4 bytes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, target.pixels().data(), width * 4) != 0)
      engine::Log::Error(std::string("cannot read a capture back: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(picture);
  });
}

void UninstallCaptureRenderer() { engine::CameraRender::Uninstall(); }

}  // namespace temple::desktop
