#include "hosts/desktop/mip_chain.h"

#include <algorithm>
#include <cmath>

namespace temple::desktop {

Pixels Halve(const Pixels& image) {
  Pixels half;
  half.width = std::max(1, image.width / 2);
  half.height = std::max(1, image.height / 2);
  half.argb.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t alpha = 0, red = 0, green = 0, blue = 0, count = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = std::min(2 * x + dx, image.width - 1), sy = std::min(2 * y + dy, image.height - 1);
          const std::uint32_t p = image.argb[static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx)];
          const std::uint32_t a = p >> 24;
          alpha += a;
          red += a * ((p >> 16) & 0xFF);
          green += a * ((p >> 8) & 0xFF);
          blue += a * (p & 0xFF);
          ++count;
        }
      std::uint32_t out = 0;
      if (alpha > 0) {
        const auto mean = [&](std::uint32_t sum) { return (sum + alpha / 2) / alpha; };
        out = (((alpha + count / 2) / count) << 24) | (mean(red) << 16) | (mean(green) << 8) | mean(blue);
      }
      half.argb[static_cast<size_t>(y) * static_cast<size_t>(half.width) + static_cast<size_t>(x)] = out;
    }
  return half;
}

int MipLevel(engine::Vector2 full, engine::Vector2 drawn, int levels) {
  int level = 0;
  engine::Vector2 size = full;
  while (level + 1 < levels) {
    const engine::Vector2 next{std::max(1.0f, std::floor(size.x / 2)), std::max(1.0f, std::floor(size.y / 2))};
    if (next.x < drawn.x || next.y < drawn.y) break;
    size = next;
    ++level;
  }
  return level;
}

}  // namespace temple::desktop
