#pragma once
// Immediate-mode text labels, drawn from OnGUI in screen pixels (origin top left, as the
// immediate-mode pass measures). The headless engine renders nothing, so a label is kept
// as a record of what this frame's pass drew.
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"

enum class TextAnchor { UpperLeft, UpperCenter, MiddleCenter };

struct GuiStyle {
  engine::Color color = engine::Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;
  bool wordWrap = false;
};

struct GuiLabel {
  // None for an automatically placed label.
  std::optional<engine::Rect> rect;
  std::string text;
  GuiStyle style;
};

class ImmediateGui {
 public:
  static void Label(engine::Rect rect, std::string text, GuiStyle style);
  static void LayoutLabel(std::string text);
  // The labels drawn in the current frame, in drawing order.
  static std::vector<GuiLabel> Drawn();
  // Forgets what was drawn, for a clock that starts again at frame 0.
  static void Clear();
};
