/*
 * Draws a text by looking up its image under a key of what shapes it, making and storing the image
 * on a miss, then placing it in the box. Lines are fitted in local units but rasterized in screen
 * pixels, so Draw converts the image's size back to local units before applying the box's axes.
 * Colour stays out of the key because it is applied at drawing. EndFrame moves the frame counter
 * that ages the cache.
 */
#include "hosts/desktop/text_painter.h"

#include <cmath>

#include "engine/device.h"
#include "hosts/desktop/text_raster.h"
#include "hosts/desktop/type_floors.h"

namespace temple::desktop {
namespace {

// An entry is destroyed at the 121st EndFrame after its last use.
constexpr long kKeepFrames = 120;

}  // namespace

// The cache owns its textures, so this must run before their renderer is destroyed.
TextPainter::~TextPainter() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
}

const TypeFloors& TextPainter::Floors() {
  // Read once the game's assets are known, which is after the window opens.
  if (!floors_) floors_ = LoadTypeFloors();
  return *floors_;
}

const TextPainter::Entry* TextPainter::Rasterize(const Key& key, std::string_view text, const TextStyle& style,
                                                 engine::Vector2 localSize, float pixelScale, FontFace hanFace) {
  // Failures are kept too, as entries without a texture, so a text that cannot be rasterized is
  // not tried again on every draw.
  if (const auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  const FittedText fitted = FitText(
      text, {localSize.x, localSize.y, style.fontSize, style.wrap}, Floors(),
      [&](std::string_view line, int size) { return static_cast<float>(measure_.LineWidth(line, size, hanFace)); },
      [&](int size) { return static_cast<float>(measure_.LinePitch(size)); });
  Entry entry;
  entry.lastUsed = frame_;
  entry.fontSize = fitted.fontSize;
  // The breaks found at the local size are reused here: 12 units at scale 1.5 become 18 pixels.
  entry.pixelSize = static_cast<int>(std::lround(static_cast<float>(fitted.fontSize) * pixelScale));
  const Surface image = RasterizeText(measure_, text, fitted.lines, entry.pixelSize, hanFace,
                                      engine::TextAnchorFraction(style.alignment).x);
  if (image) {
    entry.texture = SDL_CreateTextureFromSurface(painter_.renderer(), image.get());
    entry.width = image->w;
    entry.height = image->h;
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  // Map nodes stay where they are, so the returned pointer holds until EndFrame erases the entry.
  const auto [it, added] = cache_.emplace(key, entry);
  return it->second.texture ? &it->second : nullptr;
}

void TextPainter::Draw(const Frame& box, engine::Vector2 localSize, float pixelScale, std::string_view text,
                       const TextStyle& style) {
  if (text.empty() || style.fontSize <= 0 || pixelScale <= 0 || style.color.a <= 0) return;
  if (std::lround(static_cast<float>(style.fontSize) * pixelScale) < 1) return;
  const FontFace hanFace = HanFaceFor(text, engine::Device::systemLanguage());
  // Rounding lets nearly equal scales and boxes share an image: scale 1.5 is stored as 1536, width
  // 100.3 as 802. Alignment counts modulo 3 because only its horizontal part shapes the image.
  const Key key{std::string(text),
                style.fontSize,
                std::lround(pixelScale * 1024),
                std::lround(std::max(0.0f, localSize.x) * 8),
                std::lround(std::max(0.0f, localSize.y) * 8),
                style.wrap,
                static_cast<int>(style.alignment) % 3,
                hanFace};
  const Entry* entry = Rasterize(key, text, style, localSize, pixelScale, hanFace);
  // An entry with a texture has a pixelSize of at least 1, as RasterizeText returns null below
  // that, so the division that follows has no zero divisor.
  if (!entry) return;

  // The block in local units, placed in the box by the alignment.
  const float unitsPerPixel = static_cast<float>(entry->fontSize) / static_cast<float>(entry->pixelSize);
  const engine::Vector2 block{static_cast<float>(entry->width) * unitsPerPixel,
                              static_cast<float>(entry->height) * unitsPerPixel};
  const engine::Vector2 align = engine::TextAnchorFraction(style.alignment);
  const float left = (localSize.x - block.x) * align.x;
  // Measured upwards from the box's bottom: a block 20 high centred in a box of 40 has its top at
  // 30.
  const float top = localSize.y - (localSize.y - block.y) * align.y;
  // Screen axes of one local unit; a box flattened to nothing keeps the plain scale.
  const engine::Vector2 across = localSize.x > 0 ? box.across * (1 / localSize.x) : engine::Vector2{pixelScale, 0};
  const engine::Vector2 up = localSize.y > 0 ? box.up * (1 / localSize.y) : engine::Vector2{0, pixelScale};
  const Frame frame{box.origin + across * left + up * (top - block.y), across * block.x, up * block.y};
  painter_.Texture(frame, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, entry->texture, style.color);
}

void TextPainter::EndFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace temple::desktop
