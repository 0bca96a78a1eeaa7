#pragma once
// The test clips' frames are flat colours, frame i: red 10 + 5 i, green 200 - 4 i, blue
// 60 for the first 24 frames and 180 after (tools/intro/make_test_clips.py writes them).
#include <gtest/gtest.h>

#include "engine/texture/texture2d.h"

inline engine::Color32 FrameColour(int i) {
  return {static_cast<std::uint8_t>(10 + 5 * i), static_cast<std::uint8_t>(200 - 4 * i),
          static_cast<std::uint8_t>(i < 24 ? 60 : 180), 255};
}

// Lossless VP9 still passes through 8-bit YUV: a step or two off per channel, a few more
// where the colour is sampled 4:2:0.
inline ::testing::AssertionResult Near(engine::Color32 seen, engine::Color32 want, int steps = 2) {
  const auto off = [](int a, int b) { return a > b ? a - b : b - a; };
  if (off(seen.r, want.r) <= steps && off(seen.g, want.g) <= steps && off(seen.b, want.b) <= steps && seen.a == want.a)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "saw (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << ", "
                                       << int(seen.a) << "), wanted (" << int(want.r) << ", " << int(want.g) << ", "
                                       << int(want.b) << ")";
}
