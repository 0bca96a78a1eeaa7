#include "screens/hud/bubble_placement.h"

#include <algorithm>

BubblePlacement PlaceBubble(float speakerX, float width, float tipInset, float screenWidth, float margin) {
  const float left = margin;
  const float right = screenWidth - margin;
  BubblePlacement placed;
  placed.mirrored = speakerX - tipInset + width > right;
  const float tipFromLeft = placed.mirrored ? width - tipInset : tipInset;
  // On a screen too narrow for the bubble its left side wins: the start of the line shows.
  placed.tipX = std::max(std::min(speakerX, right - (width - tipFromLeft)), left + tipFromLeft);
  return placed;
}
