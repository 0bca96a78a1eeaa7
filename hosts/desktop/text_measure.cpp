/*
 * Turns text into pixel lengths by splitting a line into runs of one face each and adding up what
 * SDL_ttf reports for them, while pitch and baseline come from the line face alone and so do not
 * depend on the text.
 */
#include "hosts/desktop/text_measure.h"

#include <cmath>
#include <string>

namespace temple::desktop {

std::vector<FaceRun> TextMeasure::Runs(std::string_view line, FontFace hanFace) {
  return SplitByFace(line, hanFace, [this](FontFace face, char32_t c) { return fonts_.HasGlyph(face, c); });
}

int TextMeasure::RunWidth(std::string_view run, FontFace face, int size) {
  TTF_Font* font = fonts_.Get(face, size);
  int width = 0, height = 0;
  // The copy gives SDL_ttf the terminated string it needs. A missing font or a failed measurement
  // counts as width 0.
  if (!font || run.empty() || TTF_SizeUTF8(font, std::string(run).c_str(), &width, &height) != 0) return 0;
  return width;
}

int TextMeasure::LineWidth(std::string_view line, int size, FontFace hanFace) {
  int width = 0;
  for (const FaceRun& run : Runs(line, hanFace))
    width += RunWidth(line.substr(run.begin, run.end - run.begin), run.face, size);
  return width;
}

int TextMeasure::LinePitch(int size) {
  TTF_Font* font = fonts_.Get(fonts_.LineFace(), size);
  // Without a font the pitch is 1.2 times the size, so 24 for size 20.
  return font ? TTF_FontLineSkip(font) : static_cast<int>(std::lround(1.2 * size));
}

int TextMeasure::Baseline(int size) {
  TTF_Font* font = fonts_.Get(fonts_.LineFace(), size);
  return font ? TTF_FontAscent(font) : size;
}

}  // namespace temple::desktop
