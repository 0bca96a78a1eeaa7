#pragma once
// Text colours of the screens, from the style kit's palette (assets/StyleKit/README.md).
#include "engine/math.h"

namespace kit_colours {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

inline constexpr engine::Color kInk = Rgb(0x3B, 0x2A, 0x20);     // body text: the kit's black
inline constexpr engine::Color kCream = Rgb(0xFF, 0xF8, 0xEA);   // text on plates: the kit's white
inline constexpr engine::Color kSignal = Rgb(0xE2, 0x48, 0x3A);  // what is short or refused: the kit's red
inline constexpr engine::Color kJade = Rgb(0x3F, 0x6B, 0x47);    // what is ready: the kit's green

}  // namespace kit_colours
