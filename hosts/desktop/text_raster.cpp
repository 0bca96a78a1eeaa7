/*
 * Builds a text image in two passes. Each line is first rendered run by run into glyph surfaces,
 * which yields the widest line; only then can the image be sized and the runs added to it. Each
 * run keeps its x within the line and its face's ascent, which the second pass needs to align
 * lines and to share a baseline.
 */
#include "hosts/desktop/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace temple::desktop {
namespace {

struct PlacedRun {
  Surface glyphs;
  int x = 0, ascent = 0;
};

struct PlacedLine {
  std::vector<PlacedRun> runs;
  int width = 0;
};

PlacedLine RenderLine(TextMeasure& measure, std::string_view line, int pixelSize, FontFace hanFace) {
  PlacedLine placed;
  for (const FaceRun& run : measure.Runs(line, hanFace)) {
    const std::string piece(line.substr(run.begin, run.end - run.begin));
    TTF_Font* font = measure.fonts().Get(run.face, pixelSize);
    if (!font) continue;
    Surface glyphs(TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255}));
    // The measured advance, not the surface's width, places the next run, so a line comes out as
    // wide as TextMeasure::LineWidth says. It is added even when rendering failed, which keeps
    // later runs in place.
    const int advance = measure.RunWidth(piece, run.face, pixelSize);
    if (glyphs) placed.runs.push_back({std::move(glyphs), placed.width, TTF_FontAscent(font)});
    placed.width += advance;
  }
  return placed;
}

// Glyph images of neighbouring runs may overlap at their edges, so coverage is added
// (source over destination) rather than copied.
void AddCoverage(const SDL_Surface& from, SDL_Surface& to, int left, int top) {
  for (int y = 0; y < from.h; ++y) {
    const int ty = top + y;
    if (ty < 0 || ty >= to.h) continue;
    // Pitch is in bytes, hence the division by 4; both surfaces must be 32-bit with alpha in the
    // top byte.
    const auto* src = static_cast<const Uint32*>(from.pixels) + y * (from.pitch / 4);
    auto* dst = static_cast<Uint32*>(to.pixels) + ty * (to.pitch / 4);
    for (int x = 0; x < from.w; ++x) {
      const int tx = left + x;
      if (tx < 0 || tx >= to.w) continue;
      const Uint32 sa = src[x] >> 24, da = dst[tx] >> 24;
      // Two coverages of 128 give 128 + 63 = 191, and the sum cannot pass 255.
      const Uint32 a = sa + da * (255 - sa) / 255;
      dst[tx] = (a << 24) | 0x00FFFFFFu;
    }
  }
}

}  // namespace

Surface RasterizeText(TextMeasure& measure, std::string_view text, const std::vector<LineRange>& lines,
                      int pixelSize, FontFace hanFace, float alignX) {
  if (lines.empty() || pixelSize < 1) return nullptr;
  std::vector<PlacedLine> placed;
  int width = 0;
  for (const LineRange& line : lines) {
    placed.push_back(RenderLine(measure, text.substr(line.begin, line.end - line.begin), pixelSize, hanFace));
    width = std::max(width, placed.back().width);
  }
  const int pitch = measure.LinePitch(pixelSize), baseline = measure.Baseline(pixelSize);
  // At least one pixel each way, since SDL refuses a texture of zero width or height.
  Surface image(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, pitch * static_cast<int>(lines.size())),
                                               32, SDL_PIXELFORMAT_ARGB8888));
  if (!image) return nullptr;
  SDL_FillRect(image.get(), nullptr, 0);
  for (size_t i = 0; i < placed.size(); ++i) {
    // A line of 60 in a width of 100 starts at 20 when alignX is 0.5.
    const int lineLeft = static_cast<int>(std::lround(static_cast<float>(width - placed[i].width) * alignX));
    const int lineTop = pitch * static_cast<int>(i);
    for (const PlacedRun& run : placed[i].runs) {
      Surface argb(SDL_ConvertSurfaceFormat(run.glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      // With a baseline of 20, a run of ascent 24 starts 4 pixels above its line; on the first
      // line those rows are clipped.
      if (argb) AddCoverage(*argb, *image, lineLeft + run.x, lineTop + baseline - run.ascent);
    }
  }
  return image;
}

}  // namespace temple::desktop
