#pragma once
// A picture in memory: RGBA pixels, 8 bits a channel, rows from the top. PNG and JPEG
// files decode into one and it encodes to PNG; screen captures read back into one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RenderTexture;

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

class Texture2D {
 public:
  // Larger pictures are refused: no device shows them, and a forged header would
  // otherwise ask for gigabytes.
  static constexpr int kMaxSide = 16384;

  Texture2D() = default;
  // Transparent black; a side outside 0..kMaxSide counts as 0.
  Texture2D(int width, int height);

  // A new texture from PNG or JPEG bytes; none for anything else.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }

  // Outside the picture: transparent black, and a set does nothing.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  // A new size with every pixel transparent black.
  void Reinitialize(int width, int height);
  // Copies the rectangle (x, y, width, height) of the source, rows from the top, to
  // (destX, destY) here. Whatever falls outside either picture is left out. With opaque
  // set, the copied pixels get full alpha.
  void ReadPixels(const RenderTexture& source, int x, int y, int width, int height, int destX, int destY,
                  bool opaque = false);

  // Replaces size and pixels with the decoded PNG or JPEG; false, unchanged, otherwise.
  bool LoadImage(std::string_view bytes);
  // The picture as a PNG file; empty for a picture without pixels.
  std::string EncodeToPNG() const;

  // Marks the pixels as changed, so that whoever shows the picture takes them again.
  void Apply() { ++revision_; }
  unsigned long revision() const { return revision_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
  unsigned long revision_ = 0;
};

using Texture2DRef = std::shared_ptr<Texture2D>;

}  // namespace engine
