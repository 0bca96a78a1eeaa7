#pragma once
// The interface's pointer: which elements lie under a screen point, and the press,
// click and drag events of the primary pointer (mouse button 0, which the first finger
// drives), read from engine::Input once per frame in LateUpdate, after every component's
// Update has seen the frame's input. Events go to the element under the pointer or the
// first object above it with a component that takes them, and to every such component
// on that object. Elements hear the pointer enter and leave them, and a press that may
// become a drag. A click is a press and a release over the same object; a drag that
// another object takes over cancels the click (a button inside a scroll list). Only the
// current (first enabled) event system acts.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class Graphic;

struct UiHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
};

class EventSystem : public Component {
 public:
  static EventSystem* current();

  // Every element under the point that takes pointer hits (an enabled graphic with its
  // raycast flag, outside any hole its material cuts, accepted by the filters on it and
  // above it), topmost first. The canvases are brought up to date first.
  static std::vector<UiHit> RaycastAll(Vector2 screen);

  // Whether the pointer was over an element when the pointer was last processed, that
  // element is still shown, and the pointer is still where it was then. A finger that
  // lifts and touches down elsewhere jumps: what lay under the old point says nothing of
  // the new one.
  bool IsPointerOverGameObject() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // One pointer step from the current input.
  void Process();

 private:
  // Tells the handlers the pointer left and reached as the element under it changes.
  void Hover(Vector2 position, GameObject* over);
  void Press(Vector2 position, GameObject* over);
  void Move(Vector2 position);
  void Release(Vector2 position, GameObject* over);

  int dragThreshold_ = 10;
  Handle<GameObject> hovered_;
  Vector2 hoveredAt_;  // the pointer's position when hovered_ was found
  bool pressed_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vector2 pressPosition_, lastPosition_;
  Handle<GameObject> pressHandler_, dragHandler_;  // the objects whose components take the events
};

}  // namespace engine
