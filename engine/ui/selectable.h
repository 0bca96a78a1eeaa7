#pragma once
// Base of the controls the player works (buttons, toggles, sliders, scrollbars): they
// answer only while interactable, enabled and active.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"

namespace engine {

class Selectable : public Component {
 public:
  // "interactable": bool.
  void Configure(const Params& params) override;

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

 private:
  bool interactable_ = true;
};

}  // namespace engine
