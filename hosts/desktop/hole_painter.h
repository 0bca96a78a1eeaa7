#pragma once
// An overlay whose material cuts a hole: the element's colour everywhere over its
// rectangle but in the hole, fading in over the hole's soft edge.
#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/render/hole.h"
#include "engine/ui/rect.h"
#include "hosts/desktop/painter.h"

namespace temple::desktop {

class HolePainter {
 public:
  explicit HolePainter(Painter& painter) : painter_(painter) {}

  // `corners` is the element on the screen; `clip`, when given, the masks above it.
  void Draw(const engine::Hole& hole, const std::array<engine::Vector2, 4>& corners, engine::Color color,
            const engine::Rect* clip);

 private:
  Painter& painter_;
  std::vector<Painter::ShadedPoint> points_;
  std::vector<int> triangles_;
};

}  // namespace temple::desktop
