/*
 * Turns shapes given in a frame's unit square into SDL vertices and draws them at once or gathers
 * them into a batch. Fill and Texture go through Draw, while TexturePart and Shade build their own
 * vertices; all of these end in Submit, except a picture that CopyWhole can take. BeginFrame must
 * run before other drawing, because it reads the output height that every flip from bottom-left to
 * top-left coordinates uses. Submission order is painting order, so a batch is sent before the
 * texture or the clip changes.
 */
#include "hosts/desktop/painter.h"

#include <algorithm>
#include <cmath>

namespace temple::desktop {
namespace {

// Out-of-range values are clamped before scaling, so the cast cannot wrap; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SDL_Color ToSdl(engine::Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

Frame Frame::FromCorners(const std::array<engine::Vector2, 4>& corners) {
  // Clockwise from the lower left, corner 3 is the lower right and corner 1 the upper left. Corner
  // 2 is not read: the element is taken to be a parallelogram.
  return {corners[0], corners[3] - corners[0], corners[1] - corners[0]};
}

Frame Frame::Part(engine::Vector2 min, engine::Vector2 max) const {
  return {At(min), across * (max.x - min.x), up * (max.y - min.y)};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  // If SDL cannot describe the renderer, batching stays off and each submission is drawn directly.
  batches_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

void Painter::Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) {
  if (!batches_) {
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    return;
  }
  // Triangles already gathered belong to the old texture and must be painted first, or overlapping
  // pictures would change order.
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  const int first = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
  // Incoming indices count from the caller's first vertex, so they are shifted past those already
  // batched: a second quad's 0, 1, 2 become 4, 5, 6.
  for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(first + indices[i]);
}

void Painter::Flush() {
  if (!batchIndices_.empty()) {
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  }
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

void Painter::BeginFrame(engine::Color background) {
  // Leftovers are sent before the counter is reset, so they do not count towards the new frame,
  // and the clear then paints over them.
  Flush();
  drawCalls_ = 0;
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

SDL_Vertex Painter::Vertex(const Frame& frame, engine::Vector2 unit, SDL_Color color, engine::Vector2 uv) const {
  const engine::Vector2 p = frame.At(unit);
  // Both y and v are flipped because SDL measures them from the top: at a height of 720, a point
  // at y = 100 lands at 620.
  return {{p.x, static_cast<float>(height_) - p.y}, color, {uv.x, 1 - uv.y}};
}

void Painter::Draw(const Frame& frame, const std::vector<Polygon>& pieces, SDL_Texture* texture, engine::Color color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  vertices_.clear();
  indices_.clear();
  for (const Polygon& piece : pieces) {
    const int first = static_cast<int>(vertices_.size());
    // The point in the unit square serves as position and texture coordinate alike, which is why a
    // piece shows the same part of the texture as it covers of the frame.
    for (const engine::Vector2& p : piece) vertices_.push_back(Vertex(frame, p, c, p));
    // A fan from the first corner, right only for convex pieces: four corners give 0, 1, 2 and 0,
    // 2, 3, and fewer than three give nothing.
    for (int i = 2; i < static_cast<int>(piece.size()); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
  if (indices_.empty()) return;
  Submit(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::Fill(const Frame& frame, const std::vector<Polygon>& pieces, engine::Color color) {
  Draw(frame, pieces, nullptr, color);
}

void Painter::Texture(const Frame& frame, const std::vector<Polygon>& pieces, SDL_Texture* texture,
                      engine::Color color) {
  if (!texture) return;
  if (!batches_ && pieces.size() == 1 && CopyWhole(frame, pieces.front(), texture, color)) return;
  Draw(frame, pieces, texture, color);
}

// SDL's software renderer fills a textured triangle by looking each pixel's texel up from
// the triangle's own third corner, rounding down: the two triangles of one picture then
// sample one texel apart, and a thin seam runs along their shared diagonal. A whole
// texture on an upright (or mirrored) rectangle is copied instead, in one piece.
bool Painter::CopyWhole(const Frame& frame, const Polygon& piece, SDL_Texture* texture, engine::Color color) {
  constexpr float kUpright = 1e-3f;  // pixels
  if (std::abs(frame.across.y) > kUpright || std::abs(frame.up.x) > kUpright) return false;
  if (frame.across.x == 0 || frame.up.y == 0 || piece.size() != 4) return false;
  // Marks which corners of the unit square the piece has. Their order does not matter, but a
  // repeated corner leaves another unmarked and the copy is refused.
  bool corners[2][2] = {};
  for (const engine::Vector2& p : piece) {
    if ((p.x != 0 && p.x != 1) || (p.y != 0 && p.y != 1)) return false;
    corners[static_cast<int>(p.x)][static_cast<int>(p.y)] = true;
  }
  if (!corners[0][0] || !corners[0][1] || !corners[1][0] || !corners[1][1]) return false;
  const SDL_Color c = ToSdl(color);
  // Reported as done, so that Texture does not go on to Draw.
  if (c.a == 0) return true;
  const engine::Vector2 a = frame.At({0, 0}), b = frame.At({1, 1});
  // SDL wants the top-left corner and a positive size, so a mirrored frame is put in order here
  // and its mirroring is passed on as flip flags.
  const SDL_FRect to{std::min(a.x, b.x), static_cast<float>(height_) - std::max(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y)};
  const int flip = (frame.across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (frame.up.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  ++drawCalls_;
  SDL_RenderCopyExF(renderer_, texture, nullptr, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // Colour and alpha modulation belong to the texture and would outlast this copy, so they return
  // to neutral for its next use.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void Painter::TexturePart(const Frame& frame, engine::Vector2 min, engine::Vector2 max, engine::Vector2 uvMin,
                          engine::Vector2 uvMax, SDL_Texture* texture, engine::Color color) {
  const SDL_Color c = ToSdl(color);
  if (!texture || c.a == 0) return;
  const SDL_Vertex v[4] = {Vertex(frame, min, c, uvMin), Vertex(frame, {min.x, max.y}, c, {uvMin.x, uvMax.y}),
                           Vertex(frame, max, c, uvMax), Vertex(frame, {max.x, min.y}, c, {uvMax.x, uvMin.y})};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  Submit(texture, v, 4, kQuad, 6);
}

// The indices refer to points, three to a triangle, and must lie within it. Without a texture
// these triangles can share a batch with plain fills.
void Painter::Shade(const std::vector<ShadedPoint>& points, const std::vector<int>& triangles) {
  if (triangles.empty()) return;
  vertices_.clear();
  for (const ShadedPoint& p : points)
    vertices_.push_back({{p.screen.x, static_cast<float>(height_) - p.screen.y}, ToSdl(p.color), {0, 0}});
  Submit(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), triangles.data(),
         static_cast<int>(triangles.size()));
}

void Painter::Clip(const engine::Rect* screen) {
  // Batched triangles were submitted under the previous clip and must be drawn before it is
  // replaced.
  Flush();
  if (!screen) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Edges round outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to
  // 21.
  const int left = static_cast<int>(std::floor(screen->x)), right = static_cast<int>(std::ceil(screen->max().x));
  const int top = height_ - static_cast<int>(std::ceil(screen->max().y));
  const int bottom = height_ - static_cast<int>(std::floor(screen->y));
  const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace temple::desktop
