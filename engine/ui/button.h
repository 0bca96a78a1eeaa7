#pragma once
// A button: a click (press and release over it) runs its listeners.
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  // What a click does: the listeners run when the button is interactable.
  void Press();
  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
