#pragma once
// Texts on the screen, set to fit their element (text_fit.h) in the element's own units
// (as its preferred width is measured), drawn at the element's size on the screen, kept
// as textures while they are in use.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math.h"
#include "engine/ui/text.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/text_fit.h"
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
    int fontSize = 0;  // as fitted, local units
    int pixelSize = 0;
    long lastUsed = 0;
  };
  // text, font size, scale (1/1024), box width and height (1/8 units), wrap, alignment, face.
  using Key = std::tuple<std::string, int, long, long, long, bool, int, FontFace>;

  const Entry* Rasterize(const Key& key, std::string_view text, const TextStyle& style, engine::Vector2 localSize,
                         float pixelScale, FontFace hanFace);
  const TypeFloors& Floors();

  Painter& painter_;
  TextMeasure& measure_;
  std::optional<TypeFloors> floors_;
  std::map<Key, Entry> cache_;
  long frame_ = 0;
};

}  // namespace temple::desktop
