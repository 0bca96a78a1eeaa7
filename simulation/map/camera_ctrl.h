#pragma once
// Pan and zoom of a camera: one finger pans its local position within a range, two
// fingers zoom its orthographic size within another. It also tells the map when a finger
// movement was a drag or a pinch, so that lifting the finger is not a tap.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Camera;
}

class CameraCtrl : public engine::Component {
 public:
  // World units per screen pixel of finger movement; negative: the view follows the finger.
  float speed = -0.0025f;
  // Each frame the camera covers frame time x smooth (at most all) of the way to its target.
  float smooth = 50;
  // Range of the camera's local position: x within [left, right], y within (down, up].
  float left = -2, right = 4;
  float down = -1.5f, up = 2;
  float sizeStart = 6;
  float sizeMin = 4, sizeMax = 8.5f;
  // Size change per pixel of change in the fingers' distance, per second.
  float sizeSpeed = 0.5f;
  bool IsOpen = true;

  // Run-time.
  float curSize = 8.5f;
  engine::Vector2 p1, p2;
  bool isDrag = false;
  float lastDist = 0, curDist = 0;
  int t = 0;

  void Configure(const engine::Params& params) override;
  void Start() override;
  void Update() override;

  // The size, kept within the zoom range, becomes this camera's orthographic size.
  void SetOrthographicSize(float size);

 private:
  void Pan();
  void Pinch();
  engine::Camera* OwnCamera();

  // A room camera is asked for a size as its view opens (the begging map's reveal), in
  // the frame before the control first runs: that size, not the start size, stands.
  bool sizeAsked_ = false;
};
