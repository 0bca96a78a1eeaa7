#pragma once
// Sprites on the screen. A sprite with an image file (PNG or SVG under the resource root)
// is drawn from it, from the smaller copy nearest the size it is drawn at (mip_chain.h:
// halves on the software renderer, a finer chain on an accelerated one); every other
// sprite is its placeholder: the shape and colour its name
// gives, outlined, and, where the element has room and nothing of its own on it, the
// name written across it.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/texture/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "hosts/desktop/mip_chain.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/shape_geometry.h"
#include "hosts/desktop/text_painter.h"

namespace temple::desktop {

class SpritePainter {
 public:
  SpritePainter(Painter& painter, TextPainter& texts) : painter_(painter), texts_(texts) {}
  ~SpritePainter();
  SpritePainter(const SpritePainter&) = delete;
  SpritePainter& operator=(const SpritePainter&) = delete;

  // An image element over `frame`: its sprite (or a plain rectangle without one), the
  // fill, the slicing or tiling and the aspect it keeps. `pixelScale` is screen pixels
  // per interface unit; `label` allows the placeholder's name.
  void DrawImage(const Frame& frame, const engine::Image& image, float pixelScale, bool label);
  // The part `region` (unit-square pieces) of a sprite spread over `frame`.
  void DrawSprite(const Frame& frame, const engine::Sprite& sprite, engine::Color tint,
                  const std::vector<Polygon>& region, bool label);
  // The part `uv` (v = 1 at the top row) of a picture made at run time over `frame`.
  void DrawPicture(const Frame& frame, const engine::Texture2D& picture, engine::Rect uv, engine::Color tint);
  // Reads, side by side on worker threads, the files of the sprites a frame is about to
  // draw that were never read: the first frame over a scene full of art waits for the
  // slowest file rather than for all of them in turn.
  void ReadAhead(const std::vector<const engine::Sprite*>& sprites);
  // True when the sprite is drawn from an image file whose every pixel is opaque; the file
  // is read now if it never was, and kept to be drawn.
  bool IsOpaque(const engine::Sprite& sprite);

 private:
  // The image of `file` to draw at `drawn` screen pixels; null when it cannot be read.
  SDL_Texture* TextureOf(const std::string& file, engine::Vector2 drawn);
  // Sliced or tiled: true when drawn (the sprite has an image to cut up).
  bool DrawCells(const Frame& frame, const engine::Image& image, float pixelScale);
  void DrawPlaceholder(const Frame& frame, const engine::Sprite& sprite, engine::Color tint,
                       const std::vector<Polygon>& region, bool label);

  Painter& painter_;
  TextPainter& texts_;
  // Only the sizes drawn are kept: a copy is made from the file when first drawn at its size.
  struct Textures {
    engine::Vector2 size;              // of the full-size image
    std::vector<SDL_Texture*> levels;  // each half the one before, null until drawn; none: the file could not be read
    bool opaque = false;               // every pixel
    bool fine = false;                 // the finer chain of copies (mip_chain.h)
  };
  // The entry of `file`, made from its pixels when there is none yet; `read` holds them
  // then (read now, or taken from what was read ahead), to be drawn.
  Textures& EntryOf(const std::string& file, std::optional<Pixels>& read);
  // The file's pixels at full size; none, logged, when it cannot be read.
  static std::optional<Pixels> Read(const std::string& file);
  // The pixels of `file` read and not yet drawn, else read now.
  std::optional<Pixels> TakeRead(const std::string& file);
  // The pixels of a file already found; none, with the reason in `error`, when it cannot
  // be decoded. Safe on any thread.
  static std::optional<Pixels> Decode(const std::string& path, std::string& error);
  SDL_Texture* MakeLevel(Pixels full, int level, bool fine);
  // The window's copy of a run-time picture, taken again when its pixels change.
  SDL_Texture* PictureTexture(const engine::Texture2D& picture);

  std::map<std::string, Textures> textures_;
  // What was read and not yet drawn (ReadAhead's, and a cover's that IsOpaque read).
  std::map<std::string, std::optional<Pixels>> readAhead_;
  struct PictureCopy {
    SDL_Texture* texture = nullptr;
    unsigned long revision = 0;
    int width = 0, height = 0;
  };
  std::map<const engine::Texture2D*, PictureCopy> pictures_;
};

// The whole unit square.
const std::vector<Polygon>& WholeSquare();

}  // namespace temple::desktop
