/*
 * Reads and writes PNG through libpng's png_image interface, with 8-bit RGBA in memory on both
 * sides. Decoding reads the header, checks the sides, then allocates and fills a buffer; out is
 * written only on success. Encoding runs the writer twice, first for the size and then for the
 * bytes.
 */
#include <png.h>

#include <cstring>

#include "engine/texture/image_codecs.h"

namespace engine::codecs {

bool IsPng(std::string_view bytes) {
  // The length is tested first because png_sig_cmp is asked to compare 8 bytes.
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool DecodePng(std::string_view bytes, int maxSide, DecodedImage& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    png_image_free(&image);
    return false;
  }
  // Set before PNG_IMAGE_SIZE, which depends on it: 2 by 3 pixels take 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(rgba);
  return true;
}

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Without a buffer the call only fills in size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::string encoded(size, '\0');
  if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  encoded.resize(size);
  return encoded;
}

}  // namespace engine::codecs
