#pragma once
// Lines drawn for debugging, each kept on show for a number of real seconds (at least the
// frame it was drawn in). A host may draw the visible ones; tests read them.
#include <vector>

#include "engine/math.h"

struct DebugLine {
  engine::Vector3 from, to;
  engine::Color color;
  float until = 0;  // real seconds since start
};

class DebugLines {
 public:
  static void Draw(engine::Vector3 from, engine::Vector3 to, engine::Color color, float seconds = 0);
  static std::vector<DebugLine> Visible();
  static void Clear();
};
