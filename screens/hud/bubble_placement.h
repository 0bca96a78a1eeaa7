#pragma once
// Where a speech bubble stands along the screen. Its tail's tip hangs over the speaker and
// the bubble opens to the right of it; where that would run past the screen's right side it
// opens to the left instead, mirrored, the tail at its lower right. Only a speaker closer to
// a side than the tail's own inset draws the tip off it, so that the whole bubble stays on
// the screen.

struct BubblePlacement {
  float tipX = 0;         // where the tail's tip stands
  bool mirrored = false;  // the bubble opens to the left of its tail
};

// Lengths along the screen's width, all in one unit: the speaker's x, the bubble's width,
// the tip's distance from the bubble's left side when it opens to the right, the screen's
// width and the room to keep from either side.
BubblePlacement PlaceBubble(float speakerX, float width, float tipInset, float screenWidth, float margin);
