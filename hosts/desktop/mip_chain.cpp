/*
 * Makes reduced copies of an ARGB image and chooses which copy a drawing takes. Halve and MipLevel
 * must agree: both divide by two, round down and stop at 1 pixel, so a level's computed size is
 * the size of the image after that many Halve calls. FineLevelSize is the one source of sizes for
 * FineLevels and FineLevel, and Shrink can make an image of any such size. Nothing is kept between
 * calls.
 */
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
          // The clamp acts only when a side is 1 pixel long: that single row or column is then
          // counted twice and count still reaches 4.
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
      // A block that is wholly transparent has no colour to average and would divide by zero, so
      // it stays 0.
      if (alpha > 0) {
        // Adding half the divisor rounds to nearest. One opaque red pixel among three clear ones
        // gives red (65025 + 127) / 255 = 255 and alpha (255 + 2) / 4 = 64: full red, a quarter
        // opaque.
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
    // Either axis falling short stops the walk. For 100 × 100 drawn at 30 × 30, 50 is enough but
    // 25 is not, so level 1 is taken; a drawing larger than the image stays at level 0.
    if (next.x < drawn.x || next.y < drawn.y) break;
    size = next;
    ++level;
  }
  return level;
}

namespace {

// Each output pixel's source pixels along one axis, with the share of each it covers.
struct Tap {
  int source;
  double weight;
};
// Going from 5 pixels to 2 the step is 2.5: output 0 takes pixels 0 and 1 whole and half of 2,
// output 1 the other half of 2, then 3 and 4.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
      const double weight = std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s));
      // Rounding in the borders can leave a sliver of a neighbouring pixel, which is dropped.
      if (weight > 1e-9) taps[static_cast<size_t>(i)].push_back({s, weight});
    }
  }
  return taps;
}

}  // namespace

Pixels Shrink(const Pixels& image, int width, int height) {
  // Clamping needs an upper bound of at least 1, so the image must not be empty.
  width = std::clamp(width, 1, image.width);
  height = std::clamp(height, 1, image.height);
  if (width == image.width && height == image.height) return image;
  const auto columns = Taps(image.width, width), rows = Taps(image.height, height);
  Pixels out{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double area = 0, alpha = 0, red = 0, green = 0, blue = 0;
      for (const Tap& row : rows[static_cast<size_t>(y)])
        for (const Tap& column : columns[static_cast<size_t>(x)]) {
          const std::uint32_t p =
              image.argb[static_cast<size_t>(row.source) * static_cast<size_t>(image.width) + static_cast<size_t>(column.source)];
          // The two axes are independent, so the covered area is the product of their shares.
          const double weight = row.weight * column.weight, a = (p >> 24) * weight;
          area += weight;
          alpha += a;
          red += a * ((p >> 16) & 0xFF);
          green += a * ((p >> 8) & 0xFF);
          blue += a * (p & 0xFF);
        }
      std::uint32_t pixel = 0;
      if (alpha > 0) {
        const auto channel = [](double value) { return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))); };
        pixel = (channel(alpha / area) << 24) | (channel(red / alpha) << 16) | (channel(green / alpha) << 8) | channel(blue / alpha);
      }
      out.argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = pixel;
    }
  return out;
}

engine::Vector2 FineLevelSize(engine::Vector2 full, int level) {
  // Four levels make one halving. Sizes are taken from the full image, so rounding does not add up
  // from level to level: 100 gives 84, then 70.
  const float scale = std::exp2(-static_cast<float>(level) / 4);
  return {std::max(1.0f, std::floor(full.x * scale)), std::max(1.0f, std::floor(full.y * scale))};
}

int FineLevels(engine::Vector2 full) {
  // Counts until both sides are 1 pixel: for 8 × 8, level 8 is still 2 pixels and level 9 is 1,
  // which makes 10 levels.
  int levels = 1;
  while (FineLevelSize(full, levels - 1).x > 1 || FineLevelSize(full, levels - 1).y > 1) ++levels;
  return levels;
}

int FineLevel(engine::Vector2 full, engine::Vector2 drawn) {
  const int levels = FineLevels(full);
  int level = 0;
  while (level + 1 < levels) {
    const engine::Vector2 next = FineLevelSize(full, level + 1);
    if (next.x < drawn.x || next.y < drawn.y) break;
    ++level;
  }
  return level;
}

}  // namespace temple::desktop
