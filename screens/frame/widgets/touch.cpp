/*
 * Turns and scales its object by touch. On each Update one finger rotates it and two fingers scale
 * it by the change in their distance, with the positions written to `txt` if that is set. `t`
 * tells whether `lastDist` already belongs to the current pinch.
 */
#include "screens/frame/widgets/touch.h"

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/time.h"
#include "engine/ui/text.h"

namespace {
// Touches near the top and bottom edges belong to the panel's own buttons.
constexpr float kBandLow = 0.25f, kBandHigh = 0.93f;
// A drag of 100 pixels turns the object by 5 degrees.
constexpr float kTurnPerPixel = 0.05f;  // degrees
constexpr float kScalePerPixel = 0.05f;

std::string Where(engine::Vector2 p) { return fmt::format("({:.1f}, {:.1f})", p.x, p.y); }
}  // namespace

void Touch::Configure(const engine::Params& params) {
  Component::Configure(params);
  params.reference("txt", txt);
}

void Touch::Start() {
  engine::Input::setSimulateMouseWithTouches(true);
  const engine::Vector3 scale = transform().localScale();
  pos1 = {scale.x, scale.y, scale.z};
  const engine::Quaternion rotation = transform().rotation();
  pos2 = {rotation.x, rotation.y, rotation.z, rotation.w};
}

// On a screen 2000 pixels high the band runs from 500 to 1860, both ends excluded.
bool Touch::InBand(engine::Vector2 position) {
  const float height = static_cast<float>(engine::Screen::height());
  return position.y > height * kBandLow && position.y < height * kBandHigh;
}

void Touch::AddLine(const std::string& line) {
  engine::Text* text = txt.get();
  if (!text) return;
  // The newest line goes on top.
  text->setText(text->text().empty() ? line : line + "\r\n" + text->text());
}

void Touch::Update() {
  const int count = engine::Input::touchCount();
  if (count == 0) {
    t = 0;
    return;
  }
  engine::Transform& self = transform();
  if (count == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    AddLine("touch: " + Where(touch.position));
    if (InBand(touch.position)) {
      // About the world's axes: first the vertical one, then the horizontal one.
      const engine::Quaternion turn = engine::Quaternion::AngleAxis(-kTurnPerPixel * touch.deltaPosition.x, {0, 1, 0});
      // Multiplying on the left turns about the world's axis, whichever way the object already
      // faces.
      self.setRotation(turn * self.rotation());
      const engine::Quaternion tilt = engine::Quaternion::AngleAxis(kTurnPerPixel * touch.deltaPosition.y, {1, 0, 0});
      self.setRotation(tilt * self.rotation());
    }
    return;
  }
  const engine::Touch first = engine::Input::GetTouch(0), second = engine::Input::GetTouch(1);
  const bool moved = first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved;
  if (!moved) return;
  AddLine("touch1: " + Where(first.position));
  AddLine("touch2: " + Where(second.position));
  if (!InBand(first.position) || !InBand(second.position)) return;
  curDist = (first.position - second.position).Magnitude();
  // The first step of a pinch has no earlier distance, so it compares with itself and the scale
  // does not jump.
  if (t == 0) {
    lastDist = curDist;
    t = 1;
  }
  distance = curDist - lastDist;
  const engine::Vector3 scale = self.localScale();
  // 40 pixels apart in a 0.02 s frame add 0.04 to each axis. A step may end below 1; the next
  // pinch step then puts the scale back to 1.
  if (scale.x >= 1) {
    const float grow = distance * kScalePerPixel * engine::Time::deltaTime();
    self.setLocalScale({scale.x + grow, scale.y + grow, scale.z + grow});
  } else {
    self.setLocalScale({1, 1, 1});
  }
  lastDist = curDist;
}
