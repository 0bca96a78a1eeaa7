#include "simulation/figures/movement.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/math/easy_math.h"
#include "simulation/figures/entity.h"

namespace {

// `from` moved toward `to` by at most `step`, never past it, nor away (the cosine of a
// right angle in single precision is a hair below zero).
float Toward(float from, float to, float step) {
  step = std::max(step, 0.0f);
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

void Movement::Move() {
  engine::Transform& figure = owner_.transform();
  const engine::Vector3 at = figure.position();
  // The heading's angle from the x axis, 0 to 90 degrees.
  const float angle = EasyMath::GetVector2Angle({at.x, at.y}, {Destination.x, Destination.y}) * engine::kDeg2Rad;
  const float distance = owner_.Speed * engine::Time::deltaTime();
  const float x = Toward(at.x, Destination.x, distance * std::cos(angle));
  const float y = Toward(at.y, Destination.y, distance * std::sin(angle));
  figure.setPosition(EasyMath::TurnVector3For2DGame({x, y, 0}));
  const float ahead = Destination.x - x;
  if (ahead > 0) {
    figure.setLocalEulerAngles({0, 180, 0});
  } else if (ahead < 0) {
    figure.setLocalEulerAngles({0, 0, 0});
  }
}
