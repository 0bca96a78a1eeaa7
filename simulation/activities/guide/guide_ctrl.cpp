/*
 * Gives the overlay image a material of its own and decides which pointer hits the overlay keeps.
 * Awake finds the canvas and creates the material before it calls InitData, because the shapes
 * need both there; Update then calls PlayShrinkAnim every frame. The shapes get the target in
 * canvas coordinates from TargetInCanvas and move their sizes with Shrink, which reads the one
 * elapsed time that Update keeps.
 */
#include "simulation/activities/guide/guide_ctrl.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/render/material.h"
#include "engine/smooth_damp.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"

void GuideCtrl::Configure(const engine::Params& params) {
  Component::Configure(params);
  params.reference("Target", Target);
  ShowAnim = params.value("ShowAnim", ShowAnim);
  ShrinkTime = params.value("ShrinkTime", ShrinkTime);
}

void GuideCtrl::Awake() {
  engine::Canvas* canvas = engine::Canvas::Of(gameObject());
  if (!canvas && !engine::Canvas::All().empty()) canvas = engine::Canvas::All().front();
  if (!canvas) engine::Log::Error("There is not a Canvas!");
  canvas_ = canvas ? canvas->handle<engine::Canvas>() : engine::Handle<engine::Canvas>();
  shaderName_ = SetMatShader();
  material_ = engine::Material::Create(shaderName_);
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->setMaterial(material_);
  InitData();
}

namespace {
// A spring of a fifth of the shrink's time is within 0.05 % of its way at the end.
constexpr float kSpringsPerShrink = 5;
}  // namespace

void GuideCtrl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) Play();
  // Counted here and not in Shrink, since a shape may call Shrink for more than one size in a
  // frame.
  if (ShowAnim) shrinkElapsed_ += engine::Time::deltaTime();
  PlayShrinkAnim();
}

float GuideCtrl::Shrink(float current, float target, float& velocity) const {
  // The spring only approaches its target, so the end is set outright. A ShrinkTime of 0 lands
  // here at once.
  if (shrinkElapsed_ >= ShrinkTime) {
    velocity = 0;
    return target;
  }
  return engine::SmoothDamp(current, target, velocity, ShrinkTime / kSpringsPerShrink, engine::Time::deltaTime());
}

void GuideCtrl::Play() {
  // Must come before InitData, which writes the target's size only when ShowAnim is off.
  ShowAnim = false;
  InitData();
}

bool GuideCtrl::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::InterfaceCamera*) const {
  const engine::Image* target = Target.get();
  // True keeps the hit on the overlay; false, inside the target's rectangle, lets it pass to what
  // lies below.
  if (!target) return true;
  return !target->rectTransform().ContainsScreenPoint(screenPoint);
}

engine::Vector2 GuideCtrl::ToCanvas(engine::Vector3 world) const {
  const engine::Canvas* canvas = canvas_.get();
  // Interface world space is the screen's pixels: the point read as a screen point.
  const engine::Vector2 screen{world.x, world.y};
  engine::Vector2 local;
  if (const engine::InterfaceCamera* camera = canvas->worldCamera())
    camera->ScreenPointToLocalPointInRectangle(canvas->rectTransform(), screen, local);
  else
    canvas->rectTransform().ScreenPointToLocalPoint(screen, local);
  return local;
}

bool GuideCtrl::TargetInCanvas(std::array<engine::Vector2, 4>& corners, engine::Vector2& centre) const {
  const engine::Image* target = Target.get();
  if (!target || !canvas_.get()) return false;
  const auto world = target->rectTransform().GetWorldCorners();
  for (size_t i = 0; i < 4; ++i) corners[i] = ToCanvas(world[i]);
  // Midway from corner 0 to 3 in x and from 0 to 1 in y: x of 100 and 300 gives 200. This holds
  // for an unrotated target.
  centre = ToCanvas({world[0].x + (world[3].x - world[0].x) * 0.5f, world[0].y + (world[1].y - world[0].y) * 0.5f, 0});
  return true;
}

float GuideCtrl::FarthestCanvasCorner(engine::Vector2 centre, Corners which) const {
  const engine::Canvas* canvas = canvas_.get();
  if (!canvas) return 0;
  const auto world = canvas->rectTransform().GetWorldCorners();
  float farthest = 0;
  for (size_t i = 0; i < 4; ++i) {
    const bool even = i % 2 == 0;
    if (which == Corners::All || (which == Corners::Even) == even)
      farthest = std::max(farthest, (ToCanvas(world[i]) - centre).Magnitude());
  }
  return farthest;
}
