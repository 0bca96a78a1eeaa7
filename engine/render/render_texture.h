#pragma once
// An off-screen picture a camera renders into: RGBA pixels, 8 bits a channel, rows from
// the top, like Texture2D. The depth buffer and colour format are kept as asked; only
// the colour is stored.
#include <cstdint>
#include <vector>

#include "engine/texture/texture2d.h"

namespace engine {

class RenderTexture {
 public:
  enum class Format { ARGB32 };
  enum class ReadWrite { Linear, sRGB };

  // A side outside 0..Texture2D::kMaxSide counts as 0.
  RenderTexture(int width, int height, int depth, Format format = Format::ARGB32, ReadWrite readWrite = ReadWrite::sRGB);

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  bool IsCreated() const { return created_; }
  void Create();
  // The pixels go; the size stays.
  void Release();

  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  void Clear(Color32 color);
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int depth_ = 0;
  bool created_ = false;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
