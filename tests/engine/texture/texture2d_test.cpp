/*
 * Checks that pictures survive encoding and decoding, and that bad input is turned away without
 * touching the texture. PNG data comes from the texture's own encoder and is compared exactly,
 * while JPEG data is made here with libjpeg and compared within a tolerance. The same two sources,
 * cut short or altered, then serve as the broken input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "engine/texture/texture2d.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// A JPEG of one flat colour, made with libjpeg for the decoder to read back.
std::string FlatJpeg(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error handler has to be in place before the compressor is created, because creation can
  // already report errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0, libjpeg allocates the output itself and grows it as needed; the
  // caller must release it with free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; the quality comes
  // afterwards or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = r;
    row[x * 3 + 1] = g;
    row[x * 3 + 2] = b;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  // Finishing flushes the last bytes, so buffer and size are final only from here on.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

TEST(Texture2DTest, PngRoundTripKeepsEveryPixel) {
  Texture2D picture(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      picture.SetPixel(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 80), 7,
                              static_cast<std::uint8_t>(255 - x)});
  const std::string png = picture.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  const auto back = Texture2D::Decode(png);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width(), 5);
  EXPECT_EQ(back->height(), 3);
  EXPECT_EQ(back->pixels(), picture.pixels());
  // Traced from the fill above: 4 * 50 = 200, 2 * 80 = 160, the constant 7, and 255 - 4 = 251.
  EXPECT_EQ(back->GetPixel(4, 2), (Color32{200, 160, 7, 251}));
}

TEST(Texture2DTest, JpegDecodesToRgbaRows) {
  const auto picture = Texture2D::Decode(FlatJpeg(16, 8, 200, 40, 90));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 16);
  EXPECT_EQ(picture->height(), 8);
  const Color32 pixel = picture->GetPixel(7, 3);
  // JPEG is lossy even for a flat colour, hence the margin of 3; it carries no alpha, so that must
  // come back as exactly 255.
  EXPECT_NEAR(pixel.r, 200, 3);
  EXPECT_NEAR(pixel.g, 40, 3);
  EXPECT_NEAR(pixel.b, 90, 3);
  EXPECT_EQ(pixel.a, 255);
}

TEST(Texture2DTest, WhatIsNoPictureLeavesTheTextureAsItWas) {
  Texture2D kept(2, 2);
  kept.SetPixel(0, 0, {1, 2, 3, 4});
  const std::string png = kept.EncodeToPNG();
  const std::string jpeg = FlatJpeg(4, 4, 1, 2, 3);
  // A width far beyond the limit in the PNG header (its checksum no longer matches).
  std::string wide = png;
  // Byte 16 is the top byte of the big-endian width, after 8 bytes of signature, 4 of chunk length
  // and 4 of chunk type.
  wide[16] = '\x7F';
  for (const std::string& bytes : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2),
                                   jpeg.substr(0, 20), wide}) {
    EXPECT_FALSE(kept.LoadImage(bytes));
    EXPECT_EQ(kept.width(), 2);
    EXPECT_EQ(kept.GetPixel(0, 0), (Color32{1, 2, 3, 4}));
  }
  EXPECT_EQ(Texture2D::Decode("nope"), nullptr);
  EXPECT_EQ(Texture2D().EncodeToPNG(), "");
  // A side below zero or above kMaxSide gives an empty texture, and reading outside the picture
  // gives a default colour.
  EXPECT_EQ(Texture2D(-1, 5).width(), 0);
  EXPECT_EQ(Texture2D(Texture2D::kMaxSide + 1, 1).pixels().size(), 0u);
  EXPECT_EQ(kept.GetPixel(9, 9), Color32{});
}

}  // namespace
