// The decoder writes its frames into the caller's pixels and nowhere else. The pixels end
// where a page that may not be touched begins, so a conversion that writes one byte past
// them faults at once, inside the conversion library, where the sanitizers cannot see.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/effects/video_decoder.h"
#include "tests/engine/effects/video_colours.h"

namespace {

// `bytes` of writable memory whose last byte is the last before a protected page.
class GuardedPixels {
 public:
  explicit GuardedPixels(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    span_ = (bytes + page - 1) / page * page + page;
    void* memory = mmap(nullptr, span_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot map " + std::to_string(span_) + " bytes");
    base_ = static_cast<std::uint8_t*>(memory);
    if (mprotect(base_ + span_ - page, page, PROT_NONE) != 0) throw std::runtime_error("cannot protect the guard page");
    data_ = base_ + span_ - page - bytes;
  }
  ~GuardedPixels() { munmap(base_, span_); }
  GuardedPixels(const GuardedPixels&) = delete;
  GuardedPixels& operator=(const GuardedPixels&) = delete;
  std::uint8_t* data() const { return data_; }

 private:
  std::uint8_t* base_ = nullptr;
  std::uint8_t* data_ = nullptr;
  std::size_t span_ = 0;
};

engine::Color32 PixelAt(const std::uint8_t* rgba, int width, int x, int y) {
  const std::uint8_t* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(VideoDecoder, WritesNoByteBeyondTightlyPackedPixelsAtAnySize) {
  // 28 x 48 in 4:2:0, as the intro is sampled; its rows, like the intro's 540 pixels, are
  // no whole number of the converter's vector steps.
  std::string error;
  auto decoder = engine::VideoDecoder::Open(std::string(ENGINE_FIXTURES) + "/Video/rows_420.webm", error);
  ASSERT_TRUE(decoder) << error;
  ASSERT_EQ(decoder->width(), 28);
  ASSERT_EQ(decoder->height(), 48);
  struct Case {
    int width, height;
    long frame;
  };
  // The clip's own size (converted without scaling), the window's odd widths, landscape,
  // a sliver and a single pixel; one decoder through all of them, as a resized window has.
  const Case cases[] = {{28, 48, 0}, {541, 962, 3}, {1079, 1918, 4}, {540, 960, 5}, {960, 540, 6},
                        {1918, 1079, 7}, {541, 1, 8}, {2, 2, 9}, {1, 1, 10}, {28, 48, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    GuardedPixels pixels(static_cast<std::size_t>(c.width) * c.height * 4);
    ASSERT_TRUE(decoder->Read(c.frame, pixels.data(), c.width, c.height));
    const engine::Color32 want = FrameColour(static_cast<int>(c.frame));
    EXPECT_TRUE(Near(PixelAt(pixels.data(), c.width, 0, 0), want, 4));
    EXPECT_TRUE(Near(PixelAt(pixels.data(), c.width, c.width - 1, c.height - 1), want, 4));
  }
}

}  // namespace
