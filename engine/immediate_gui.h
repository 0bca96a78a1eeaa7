#pragma once
// Immediate-mode text labels, drawn from OnGUI in screen pixels (origin top left, as the
// immediate-mode pass measures). A label is kept as a record of what this frame's pass
// drew: the headless host draws nothing, the desktop draws the record over the interface.
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine {

struct GuiStyle {
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;  // 0: the host's default size
  bool wordWrap = false;
};

struct GuiLabel {
  // None for an automatically placed label.
  std::optional<Rect> rect;
  std::string text;
  GuiStyle style;
};

class ImmediateGui {
 public:
  static void Label(Rect rect, std::string text, GuiStyle style);
  static void LayoutLabel(std::string text);
  // The labels drawn in the current frame, in drawing order.
  static std::vector<GuiLabel> Drawn();
  // Forgets what was drawn, for a clock that starts again at frame 0.
  static void Clear();
};

}  // namespace engine
