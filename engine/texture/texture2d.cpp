/*
 * Keeps a picture as one array of rows, and sizes that array to width times height times 4
 * whenever the size changes. LoadImage() picks a codec by the first bytes and takes over its
 * result, while ReadPixels() copies from a render texture. None of the methods here raises
 * revision(), so a caller that changes a shown picture follows up with Apply().
 */
#include "engine/texture/texture2d.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/render_texture.h"
#include "engine/texture/image_codecs.h"

namespace engine {

namespace {

// 16384 is kept, while -1 and 16385 both become 0 rather than the nearest limit.
int ClampSide(int side) { return side < 0 || side > Texture2D::kMaxSide ? 0 : side; }

}  // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes) {
  auto texture = std::make_shared<Texture2D>();
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows lie one after another, 4 bytes a pixel: in a picture 4 wide, (1, 2) starts at (2 * 4 + 1)
  // * 4 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  pixels_[at] = color.r;
  pixels_[at + 1] = color.g;
  pixels_[at + 2] = color.b;
  pixels_[at + 3] = color.a;
}

void Texture2D::Reinitialize(int width, int height) {
  width_ = ClampSide(width);
  height_ = ClampSide(height);
  // One empty side empties the other, so 0 by 5 is stored as 0 by 0.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

bool Texture2D::LoadImage(std::string_view bytes) {
  codecs::DecodedImage image;
  const bool decoded = codecs::IsPng(bytes)    ? codecs::DecodePng(bytes, kMaxSide, image)
                       : codecs::IsJpeg(bytes) ? codecs::DecodeJpeg(bytes, kMaxSide, image)
                                               : false;
  if (!decoded) return false;
  width_ = image.width;
  height_ = image.height;
  pixels_ = std::move(image.rgba);
  return true;
}

std::string Texture2D::EncodeToPNG() const {
  if (width_ == 0 || height_ == 0) return {};
  return codecs::EncodePng(width_, height_, pixels_);
}

void Texture2D::ReadPixels(const RenderTexture& source, int x, int y, int width, int height, int destX, int destY,
                           bool opaque) {
  // Only the part inside both pictures is copied, a row at a time.
  const int left = std::max({0, -x, -destX}), top = std::max({0, -y, -destY});
  // Columns count from the rectangle's left edge. With x = -2, destX = 0, width 5, a source 10
  // wide and a picture 4 wide, left is 2 and right is min(5, 12, 4) = 4: source columns 0 and 1
  // land in columns 2 and 3.
  const int right = std::min({width, source.width() - x, width_ - destX});
  const int bottom = std::min({height, source.height() - y, height_ - destY});
  // Has to come before the byte count below, where a negative right - left would turn into a huge
  // size.
  if (!source.IsCreated() || left >= right || top >= bottom) return;
  const auto offset = [](int column, int row, int side) {
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(side) + static_cast<std::size_t>(column)) * 4;
  };
  const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
  for (int row = top; row < bottom; ++row) {
    std::uint8_t* to = &pixels_[offset(destX + left, destY + row, width_)];
    std::memcpy(to, &source.pixels()[offset(x + left, y + row, source.width())], bytes);
    if (opaque)
      for (std::size_t a = 3; a < bytes; a += 4) to[a] = 255;
  }
}

}  // namespace engine
