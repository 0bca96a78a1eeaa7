#include "hosts/desktop/frame_renderer.h"

#include <optional>
#include <span>

#include "hosts/desktop/opaque_cover.h"

namespace temple::desktop {
namespace {
constexpr engine::Color kBackground{0.12f, 0.12f, 0.14f, 1};
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, TextMeasure& measure)
    : painter_(renderer), texts_(painter_, measure), sprites_(painter_, texts_), scene_(sprites_, texts_), interface_(painter_, sprites_, texts_),
      video_(painter_, texts_), labels_(texts_, measure) {}

void FrameRenderer::Draw(int windowWidth, int windowHeight) {
  const std::vector<engine::WorldDrawItem> world = engine::CollectWorldDrawList();
  const std::vector<engine::UiDrawItem> ui = engine::CollectUiDrawList();
  // Under a cover nothing shows: the world and the drawings before it are left out.
  const std::optional<size_t> cover = OpaqueCover(ui, windowWidth, windowHeight, sprites_);
  const auto shownWorld = cover ? std::span<const engine::WorldDrawItem>() : std::span(world);
  const auto shownUi = std::span(ui).subspan(cover.value_or(0));
  drawnSprites_.clear();
  SceneRenderer::ListSprites(shownWorld, drawnSprites_);
  InterfaceRenderer::ListSprites(shownUi, drawnSprites_);
  // The first frame (the loading screen over the map) reads all its art at once.
  sprites_.ReadAhead(drawnSprites_);
  painter_.BeginFrame(kBackground);
  scene_.Draw(shownWorld);
  interface_.Draw(shownUi);
  video_.Draw(windowWidth, windowHeight);
  labels_.Draw(windowWidth, windowHeight);
  painter_.Flush();  // before the texts no longer used go
  texts_.EndFrame();
}

}  // namespace temple::desktop
