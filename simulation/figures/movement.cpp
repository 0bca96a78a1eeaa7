#include "simulation/figures/movement.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"
#include "simulation/figures/entity.h"

namespace {

// `from` moved toward `to` by at most `step`, never past it.
float Toward(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

void Movement::Move() {
  engine::Transform& figure = m_owner.transform();
  const engine::Vector3 at = figure.position();
  const float dx = std::fabs(Destination.x - at.x);
  const float dy = std::fabs(Destination.y - at.y);
  // The heading's angle from the x axis, 0 to 90 degrees.
  const double angle = dy == 0 ? 0 : std::atan2(static_cast<double>(dy), static_cast<double>(dx));
  const double distance = static_cast<double>(m_owner.Speed) * engine::Time::deltaTime();
  const float x = Toward(at.x, Destination.x, static_cast<float>(distance * std::cos(angle)));
  const float y = Toward(at.y, Destination.y, static_cast<float>(distance * std::sin(angle)));
  figure.setPosition({x, y, y});
  const float ahead = Destination.x - x;
  if (ahead > 0) {
    figure.setLocalEulerAngles({0, 180, 0});
  } else if (ahead < 0) {
    figure.setLocalEulerAngles({0, 0, 0});
  }
}
