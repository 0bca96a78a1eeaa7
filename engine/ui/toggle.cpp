/*
 * Keeps a toggle's state, its mark and its group in step. Clicks and code both go through Set,
 * which asks the group whether the change is allowed, stores it, has the group switch the others
 * off and then tells listeners. The group answers through SwitchedOffByGroup, which skips Set and
 * so cannot be refused.
 */
#include "engine/ui/toggle.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::Configure(const Params& params) {
  Selectable::Configure(params);
  isOn_ = params.value("isOn", isOn_);
  params.reference("graphic", graphic_);
  params.reference("group", fileGroup_);
}

void Toggle::Awake() {
  // The group from the file is joined once the toggle wakes, as setGroup would.
  if (ToggleGroup* g = fileGroup_.get()) setGroup(g);
  ShowMark();
}

void Toggle::OnDestroy() { setGroup(nullptr); }

// Leaves the old group before joining the new one. A toggle that arrives switched on wins: the
// others in the group go off, so of several marked on in a file the last to wake stays on.
void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group ? group->handle<ToggleGroup>() : Handle<ToggleGroup>();
  if (!group) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // This toggle is on here, so a count of one means it is the one that would leave the group with
  // none.
  if (grouped && !on && !g->allowSwitchOff() && g->ActiveToggles().size() == 1) return;  // the last one stays on
  isOn_ = on;
  // The others go off before this toggle's own listeners run. Those others send their notices even
  // when notify is false, which silences only this toggle.
  if (grouped && on) g->NotifyToggleOn(*this);
  ShowMark();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SwitchedOffByGroup() {
  isOn_ = false;
  ShowMark();
  onValueChanged.Invoke(false);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic_.get()) mark->setEnabled(isOn_);
}

void Toggle::Press() {
  if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
