#include "platform/bridge/debug_lines.h"

#include "engine/time.h"

namespace {

std::vector<DebugLine>& Lines() {
  static std::vector<DebugLine> lines;
  return lines;
}

bool Over(const DebugLine& line, float now) { return line.until < now; }

}  // namespace

void DebugLines::Draw(engine::Vector3 from, engine::Vector3 to, engine::Color color, float seconds) {
  const float now = engine::Time::realtimeSinceStartup();
  std::erase_if(Lines(), [now](const DebugLine& line) { return Over(line, now); });
  Lines().push_back({from, to, color, now + seconds});
}

std::vector<DebugLine> DebugLines::Visible() {
  const float now = engine::Time::realtimeSinceStartup();
  std::vector<DebugLine> visible;
  for (const DebugLine& line : Lines())
    if (!Over(line, now)) visible.push_back(line);
  return visible;
}

void DebugLines::Clear() { Lines().clear(); }
