#pragma once
// The tutorial overlay's hole. Sits on the overlay's image: gives the image a material of
// its shader, cuts the hole around `Target` and lets pointer hits through that target's
// rectangle only. With no target the overlay takes every tap. The two shapes below
// (rectangle, circle) compute the hole; this base keeps the target, the canvas and the
// material.
#include <array>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/raycast_filter.h"

namespace engine {
class Canvas;
class Image;
class Material;
}  // namespace engine

class GuideCtrl : public engine::Component, public engine::RaycastFilter {
 public:
  // The image the hole is cut around.
  engine::Handle<engine::Image> Target;
  // Shrink the hole from the whole screen down to the target, over ShrinkTime seconds.
  bool ShowAnim = false;
  float ShrinkTime = 0.5f;

  // "Target" (a reference to an image), "ShowAnim", "ShrinkTime".
  void Configure(const engine::Params& params) override;
  void Awake() override;
  // Key A redraws the hole around the current target; then the shrink goes on.
  void Update() override;

  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::InterfaceCamera* camera) const override;

  // The hole at once at the target's size, for the target now set.
  void Play();

  const std::shared_ptr<engine::Material>& material() const { return material_; }

 protected:
  // The shader the overlay's material is made from.
  virtual std::string SetMatShader() { return "UI/Default"; }
  // Computes the hole for the current target and writes it into the material.
  virtual void InitData() {}
  virtual void PlayShrinkAnim() {}

  // The target's world corners (lower left, upper left, upper right, lower right) in
  // the canvas's coordinates, and the middle of the target there; false without a
  // target or a canvas.
  bool TargetInCanvas(std::array<engine::Vector2, 4>& corners, engine::Vector2& centre) const;
  // The farthest distance from `centre` to the canvas's corners: of the even-numbered
  // corners (0 and 2) for `even`, of the odd ones otherwise, or of all four for `all`.
  enum class Corners { Even, Odd, All };
  float FarthestCanvasCorner(engine::Vector2 centre, Corners which) const;
  // Smaller steps of the shrink are not worth a redraw.
  static constexpr float kNoticeable = 0.001f;
  // One frame of the shrink of a size: a critically damped spring tuned to settle on the
  // target within ShrinkTime; from then on the size stands on the target exactly.
  float Shrink(float current, float target, float& velocity) const;

  engine::Handle<engine::Canvas> canvas_;
  std::shared_ptr<engine::Material> material_;
  std::string shaderName_;
  float shrinkElapsed_ = 0;

 private:
  engine::Vector2 ToCanvas(engine::Vector3 world) const;
};
