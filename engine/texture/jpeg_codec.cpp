/*
 * Decodes JPEG bytes into RGBA rows through libjpeg. DecodeJpeg() hands Decode() the Grow()
 * callback, which sizes the picture once the header is known and returns the buffer the rows are
 * written to. A fatal error inside the library calls JumpBack(), which lands at the setjmp in
 * Decode(), where the decoder is released and false returned.
 */
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/texture/image_codecs.h"

namespace engine::codecs {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; it jumps
// back into Decode. Nothing with a destructor lives between the setjmp and the jump.
struct ErrorJump {
  // Must stay the first member: JumpBack() gets a pointer to it and casts that to the whole
  // ErrorJump.
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  auto* jump = reinterpret_cast<ErrorJump*>(info->err);
  std::longjmp(jump->back, 1);
}

void Quiet(j_common_ptr /*info*/, int /*level*/) {}

// Reads the picture into rows of RGB; false on any decoder error.
bool Decode(std::string_view bytes, int maxSide, std::uint8_t* (*grow)(void*, int, int), void* sink) {
  jpeg_decompress_struct info;
  ErrorJump jump;
  info.err = jpeg_std_error(&jump.manager);
  jump.manager.error_exit = &JumpBack;
  jump.manager.emit_message = &Quiet;
  if (setjmp(jump.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      info.image_width == 0 || info.image_height == 0 ||
      info.image_width > static_cast<JDIMENSION>(maxSide) || info.image_height > static_cast<JDIMENSION>(maxSide)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Set after the header is read, which picks a default, and before the decoder starts, which uses
  // it. Each pixel then takes 4 bytes, so a row of 3 pixels is 12 bytes.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  std::uint8_t* pixels = grow(sink, static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::uint8_t* Grow(void* sink, int width, int height) {
  auto* image = static_cast<DecodedImage*>(sink);
  image->width = width;
  image->height = height;
  image->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  return image->rgba.data();
}

}  // namespace

bool IsJpeg(std::string_view bytes) {
  // Cast to unsigned first: where char is signed, the byte 0xFF reads as -1 and would not match.
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool DecodeJpeg(std::string_view bytes, int maxSide, DecodedImage& out) {
  // Decoded aside, so out is untouched even when the error comes after Grow() has run.
  DecodedImage image;
  if (!Decode(bytes, maxSide, &Grow, &image)) return false;
  out = std::move(image);
  return true;
}

}  // namespace engine::codecs
