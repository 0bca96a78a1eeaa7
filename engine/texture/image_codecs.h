#pragma once
// Decoders and the encoder behind Texture2D, each over one library: libpng and
// libjpeg-turbo. A decoder fills RGBA rows from the top; it answers false for bytes of
// another kind, broken bytes or a side above the limit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codecs {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

bool IsPng(std::string_view bytes);
bool IsJpeg(std::string_view bytes);
bool DecodePng(std::string_view bytes, int maxSide, DecodedImage& out);
bool DecodeJpeg(std::string_view bytes, int maxSide, DecodedImage& out);
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::codecs
