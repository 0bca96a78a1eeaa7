#pragma once
// What the event system tells interface components about the pointer. A component takes
// the events it implements a handler for; the event system looks for the handler on the
// element under the pointer and then on the objects above it.
#include "engine/math.h"

namespace engine {

struct PointerEventData {
  Vector2 position;       // screen pixels, origin lower left
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last event
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and a release over the same handler, without a drag of another handler between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// The pointer came over the element (or an element below it), and left it again.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// A press that may still become a drag: told at the press, before any drag begins.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

// A press that moved further than the drag threshold.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
