#pragma once
// Drawing on the window in the engine's screen space (pixels, origin bottom left): convex
// polygons and textured quads placed through an element's frame, and clipping.
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"
#include "hosts/desktop/shape_geometry.h"

namespace temple::desktop {

// Where an element's unit square lies on the screen: the lower-left corner and the two
// edges from it.
struct Frame {
  engine::Vector2 origin, across, up;

  static Frame FromCorners(const std::array<engine::Vector2, 4>& corners);  // lower left first, clockwise
  engine::Vector2 At(engine::Vector2 unit) const { return origin + across * unit.x + up * unit.y; }
  // The part from `min` to `max` of the unit square, as a frame of its own.
  Frame Part(engine::Vector2 min, engine::Vector2 max) const;
  engine::Vector2 PixelSize() const { return {across.Magnitude(), up.Magnitude()}; }
};

// On an accelerated renderer, what follows in one texture (an atlas page, a text's
// picture, plain colour) goes to SDL as one batch of triangles: the batch is drawn when
// the texture changes, the clip changes, or at Flush. The software renderer, which the
// screenshots take, draws each picture as it comes (see CopyWhole).
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  SDL_Renderer* renderer() const { return renderer_; }
  // True on an accelerated renderer, which batches.
  bool batches() const { return batches_; }
  void BeginFrame(engine::Color background);
  // Draws what is batched: before the frame is shown or read, and before a texture that
  // may be in the batch changes.
  void Flush();
  int height() const { return height_; }
  // The draw calls made to SDL since the frame began.
  int drawCalls() const { return drawCalls_; }

  // Polygons in the frame's unit square, in one colour.
  void Fill(const Frame& frame, const std::vector<Polygon>& pieces, engine::Color color);
  // Polygons in the frame's unit square showing the same part of `texture` (whose unit
  // square is the whole texture, its top row at v = 1).
  void Texture(const Frame& frame, const std::vector<Polygon>& pieces, SDL_Texture* texture, engine::Color color);
  // The part from `min` to `max` of the frame's unit square showing the part of
  // `texture` from `uvMin` to `uvMax` (in the texture's unit square, v = 1 at its top
  // row). Parts that meet at the same fractions meet without a gap.
  void TexturePart(const Frame& frame, engine::Vector2 min, engine::Vector2 max, engine::Vector2 uvMin,
                   engine::Vector2 uvMax, SDL_Texture* texture, engine::Color color);
  // Triangles between screen points, each point with its own colour, blended between.
  struct ShadedPoint {
    engine::Vector2 screen;
    engine::Color color;
  };
  void Shade(const std::vector<ShadedPoint>& points, const std::vector<int>& triangles);
  // Everything drawn until the next call stays inside `screen` (no clip: the whole window).
  void Clip(const engine::Rect* screen);

 private:
  SDL_Vertex Vertex(const Frame& frame, engine::Vector2 unit, SDL_Color color, engine::Vector2 uv) const;
  // The whole texture over the frame's unit square as one copy, when the frame stands
  // upright on the screen; false when it does not.
  bool CopyWhole(const Frame& frame, const Polygon& piece, SDL_Texture* texture, engine::Color color);
  void Draw(const Frame& frame, const std::vector<Polygon>& pieces, SDL_Texture* texture, engine::Color color);
  // Triangles in one texture (none: plain colour), drawn now or added to the batch.
  void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

  SDL_Renderer* renderer_;
  bool batches_ = false;
  int height_ = 0;
  int drawCalls_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

SDL_Color ToSdl(engine::Color color);

}  // namespace temple::desktop
