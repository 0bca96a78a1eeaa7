/*
 * Keeps a picture in memory as one flat run of bytes, four to a pixel, row after row. The bytes
 * exist only between Create and Release: outside that, reads give a default colour and writes are
 * dropped, while Clear creates them itself.
 */
#include "engine/render/render_texture.h"

namespace engine {

namespace {

int Side(int side) { return side < 0 || side > Texture2D::kMaxSide ? 0 : side; }

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, Format, ReadWrite)
    : width_(Side(width)), height_(Side(height)), depth_(depth) {}

void RenderTexture::Create() {
  // A second call keeps what has been drawn.
  if (created_) return;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  created_ = true;
}

void RenderTexture::Release() {
  pixels_.clear();
  // Clearing alone would keep the capacity; this asks for the memory back.
  pixels_.shrink_to_fit();
  created_ = false;
}

Color32 RenderTexture::GetPixel(int x, int y) const {
  if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RenderTexture::SetPixel(int x, int y, Color32 color) {
  if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

void RenderTexture::Clear(Color32 color) {
  Create();
  for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = color.r;
    pixels_[i + 1] = color.g;
    pixels_[i + 2] = color.b;
    pixels_[i + 3] = color.a;
  }
}

}  // namespace engine
