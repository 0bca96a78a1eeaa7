#pragma once
// Turns the pointer events of the element it sits on into plain callbacks that code
// sets: each is called, when set, with the listener's object and the event.
#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

class EventTriggerListener : public engine::Component,
                             public engine::PointerClickHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public engine::PointerUpHandler,
                             public engine::DragHandler,
                             public engine::InitializePotentialDragHandler {
 public:
  using VoidDelegate = std::function<void(engine::GameObject* go, const engine::PointerEventData& event)>;

  // The object's listener, added (with an empty OnGlimmerClick) when it has none.
  static EventTriggerListener* Get(engine::GameObject* go);
  static void Remove(engine::GameObject* go);
  static void Remove(engine::Graphic* graphic);

  // Replaces (does not add to) OnDown and OnUp.
  void SetCommonClick(VoidDelegate onPointDown, VoidDelegate onPointUp);

  VoidDelegate OnClick, OnDown, OnEnter, OnExit, OnUp, OnDragging, OnBeginDragging, OnEndDragging,
      OnInitializePotentialDragging;
  // Raised after OnClick on every click; a layout may wire it.
  std::optional<engine::UiEvent<>> OnGlimmerClick;

  void OnPointerClick(const engine::PointerEventData& event) override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerEnter(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnEndDrag(const engine::PointerEventData& event) override;
  void OnBeginDrag(const engine::PointerEventData& event) override;
  void OnInitializePotentialDrag(const engine::PointerEventData& event) override;
  void OnPointerExit(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;

 private:
  void Call(const VoidDelegate& callback, const engine::PointerEventData& event);
};
