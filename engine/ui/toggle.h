#pragma once
// A switch that a click turns on or off. Its mark (a graphic) is enabled while it is on.
// In a group at most one toggle is on, and unless the group allows it the one that is on
// cannot be switched off by a click.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  // "isOn": bool; "graphic": path of the mark; "group": path of the object with the
  // ToggleGroup (relative to this object, "../" steps up); plus "interactable".
  void Configure(const Params& params) override;
  void Awake() override;
  void OnDestroy() override;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }

  // What a click does: flip, when interactable.
  void Press();
  void OnPointerClick(const PointerEventData& event) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void SwitchedOffByGroup();
  void ShowMark();

  bool isOn_ = false;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
  Handle<ToggleGroup> fileGroup_;  // the group the file names, joined in Awake
};

}  // namespace engine
