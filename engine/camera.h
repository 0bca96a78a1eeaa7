#pragma once
// An orthographic camera looking along its object's forward (+z). Screen points are
// pixels with the origin bottom left; z is the distance in front of the camera. The
// camera flagged main that is active and first in the scene is MainCamera(); every camera
// is known from its making to its end, so finding it searches no world.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/ray.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // Half the height of the view in world units; kept above zero so conversions stay finite.
  static constexpr float kMinOrthographicSize = 1e-4f;
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size);
  bool isMain() const { return main_; }
  void setMain(bool main) { main_ = main; }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  float aspect() const;  // screen width ÷ height
  // What an empty view shows.
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color color) { background_ = color; }
  // The layers it draws, one bit a layer; -1 draws every layer.
  int cullingMask() const { return cullingMask_; }
  void setCullingMask(int mask) { cullingMask_ = mask; }
  // Cameras draw in the order of their depth, the lowest first.
  float depth() const { return depth_; }
  void setDepth(float depth) { depth_ = depth; }
  // Where Render draws; none draws nothing.
  RenderTexture* targetTexture() const { return target_; }
  void setTargetTexture(RenderTexture* target) { target_ = target; }
  // Draws the view into the target texture now.
  void Render();

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane at that screen point, straight ahead.
  Ray ScreenPointToRay(Vector2 screen) const;

  // None when no active camera is flagged main.
  static Camera* MainCamera();

  void Configure(const Params& params) override;
  void OnDestroy() override;

 private:
  bool torndown_ = false;  // on its way out with its object: no longer a candidate
  float orthographicSize_ = 5;
  bool main_ = false;
  float near_ = 0.3f;
  float far_ = 1000;
  Color background_ = Color::Black();
  int cullingMask_ = -1;
  float depth_ = 0;
  RenderTexture* target_ = nullptr;
};

}  // namespace engine
