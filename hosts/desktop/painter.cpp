#include "hosts/desktop/painter.h"

#include <algorithm>
#include <cmath>

namespace temple::desktop {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SDL_Color ToSdl(engine::Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

Frame Frame::FromCorners(const std::array<engine::Vector2, 4>& corners) {
  return {corners[0], corners[3] - corners[0], corners[1] - corners[0]};
}

Frame Frame::Part(engine::Vector2 min, engine::Vector2 max) const {
  return {At(min), across * (max.x - min.x), up * (max.y - min.y)};
}

void Painter::BeginFrame(engine::Color background) {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color c = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

SDL_Vertex Painter::Vertex(const Frame& frame, engine::Vector2 unit, SDL_Color color) const {
  const engine::Vector2 p = frame.At(unit);
  return {{p.x, static_cast<float>(height_) - p.y}, color, {unit.x, 1 - unit.y}};
}

void Painter::Draw(const Frame& frame, const std::vector<Polygon>& pieces, SDL_Texture* texture, engine::Color color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  vertices_.clear();
  indices_.clear();
  for (const Polygon& piece : pieces) {
    const int first = static_cast<int>(vertices_.size());
    for (const engine::Vector2& p : piece) vertices_.push_back(Vertex(frame, p, c));
    for (int i = 2; i < static_cast<int>(piece.size()); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::Fill(const Frame& frame, const std::vector<Polygon>& pieces, engine::Color color) {
  Draw(frame, pieces, nullptr, color);
}

void Painter::Texture(const Frame& frame, const std::vector<Polygon>& pieces, SDL_Texture* texture,
                      engine::Color color) {
  if (texture) Draw(frame, pieces, texture, color);
}

void Painter::Clip(const engine::Rect* screen) {
  if (!screen) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int left = static_cast<int>(std::floor(screen->x)), right = static_cast<int>(std::ceil(screen->max().x));
  const int top = height_ - static_cast<int>(std::ceil(screen->max().y));
  const int bottom = height_ - static_cast<int>(std::floor(screen->y));
  const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace temple::desktop
