/*
 * Computes window sizes of a given width-to-height ratio, in whole pixels, for a new window and
 * after a drag.
 */
#include "hosts/desktop/desktop_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace temple::desktop {
namespace {

constexpr double kShareOfDisplay = 0.9;
constexpr int kSmallestHeight = 320;

int Rounded(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

WindowSize FittedWindow(WindowSize usable, double aspect) {
  // On a 1920x1080 display at 9/16 the height is 972 and the width 546.75, rounded to 547. The
  // width check comes last, so a narrow display can push the height below kSmallestHeight.
  double height = std::max<double>(kSmallestHeight, kShareOfDisplay * usable.height);
  if (usable.width > 0 && height * aspect > kShareOfDisplay * usable.width) height = kShareOfDisplay * usable.width / aspect;
  return {Rounded(height * aspect), Rounded(height)};
}

WindowSize KeptAspect(WindowSize before, WindowSize dragged, double aspect) {
  if (std::abs(dragged.width - before.width) > std::abs(dragged.height - before.height))
    return {dragged.width, Rounded(dragged.width / aspect)};
  return {Rounded(dragged.height * aspect), dragged.height};
}

}  // namespace temple::desktop
