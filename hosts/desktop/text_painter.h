#pragma once
// Texts on the screen: lines broken to the element's width in the element's own units
// (as its preferred width is measured), drawn at the element's size on the screen, kept
// as textures while they are in use.
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math.h"
#include "engine/ui/text.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/text_measure.h"

namespace temple::desktop {

struct TextStyle {
  int fontSize = 14;  // local units
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  bool wrap = true;
  engine::Color color = engine::Color::White();
};

class TextPainter {
 public:
  TextPainter(Painter& painter, TextMeasure& measure) : painter_(painter), measure_(measure) {}
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // `text` in the rectangle `box` covers on the screen, which is `localSize` of the
  // text's own units, each `pixelScale` screen pixels.
  void Draw(const Frame& box, engine::Vector2 localSize, float pixelScale, std::string_view text, const TextStyle& style);
  // Forgets the textures no text used for a while.
  void EndFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long lastUsed = 0;
  };
  // text, font size, pixel size, wrap width (in 1/8 units, -1 without wrapping), alignment, face.
  using Key = std::tuple<std::string, int, int, long, int, FontFace>;

  const Entry* Rasterize(const Key& key, std::string_view text, const TextStyle& style, float wrapWidth,
                         int pixelSize, FontFace hanFace);

  Painter& painter_;
  TextMeasure& measure_;
  std::map<Key, Entry> cache_;
  long frame_ = 0;
};

}  // namespace temple::desktop
