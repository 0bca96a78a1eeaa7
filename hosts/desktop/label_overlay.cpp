/*
 * Draws the frame's immediate-mode labels through TextPainter, giving those without a rectangle
 * the window's full width and stacking them by their line count. Labels with a rectangle do not
 * move the stack.
 */
#include "hosts/desktop/label_overlay.h"

#include <algorithm>

#include "engine/immediate_gui.h"

namespace temple::desktop {
namespace {

constexpr int kDefaultFontSize = 14;  // pixels, for a style that leaves the size at 0

}  // namespace

void LabelOverlay::Draw(int windowWidth, int windowHeight) {
  const float screenHeight = static_cast<float>(windowHeight);
  float stackTop = 0;
  for (const engine::GuiLabel& label : engine::ImmediateGui::Drawn()) {
    const engine::GuiStyle& gui = label.style;
    const TextStyle style{gui.fontSize > 0 ? gui.fontSize : kDefaultFontSize, gui.alignment, gui.wordWrap, gui.color};
    engine::Rect rect;
    if (label.rect) {
      rect = *label.rect;
    } else {
      // An empty label still takes a line.
      const auto lines = 1 + std::count(label.text.begin(), label.text.end(), '\n');
      rect = {0, stackTop, static_cast<float>(windowWidth),
              static_cast<float>(lines * measure_.LinePitch(style.fontSize))};
      stackTop += rect.height;
    }
    // Label rectangles count down from the top, frames up from the bottom: in a window 600 high, y
    // = 10 with height 20 puts the frame's lower edge at 570.
    const Frame box{{rect.x, screenHeight - rect.y - rect.height}, {rect.width, 0}, {0, rect.height}};
    texts_.Draw(box, rect.size(), 1, label.text, style);
  }
}

}  // namespace temple::desktop
