#pragma once
// A ready interface root: a canvas scaled from the reference resolution, an event
// system, the interface camera, and one full-screen container per layer number, lowest
// first, so that a higher layer is drawn above (and hit before) every lower one.
#include <string>

#include "engine/component.h"

namespace engine {

class Canvas;
class CanvasScaler;
class EventSystem;
class GameObject;
class InterfaceCamera;

class UiRoot : public Component {
 public:
  // A root object named `name` with containers "Layer<n>" for n from minLayer to maxLayer.
  static UiRoot* Create(std::string name, int minLayer, int maxLayer);

  // Null outside the root's range.
  GameObject* Layer(int layer) const;
  int minLayer() const { return minLayer_; }
  int maxLayer() const { return maxLayer_; }

  Canvas& canvas() const;
  CanvasScaler& scaler() const;
  InterfaceCamera& camera() const;

 private:
  int minLayer_ = 0, maxLayer_ = -1;
};

}  // namespace engine
