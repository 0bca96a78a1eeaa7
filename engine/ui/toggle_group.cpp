/*
 * Tracks toggles through handles, so a destroyed one reads as empty instead of dangling, and
 * enforces the single choice when a toggle reports that it went on.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Configure(const Params& params) {
  allowSwitchOff_ = params.value("allowSwitchOff", allowSwitchOff_);
}

void ToggleGroup::Register(Toggle& toggle) {
  // Registering twice must not list a toggle twice: ActiveToggles would count it as two and the
  // last one on could then be switched off.
  Unregister(toggle);
  toggles_.push_back(toggle.handle<Toggle>());
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  // Empty handles left by destroyed toggles are swept out on the same pass.
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
  // Works on a copy because switching a toggle off runs its listeners, which may register or
  // unregister toggles and would invalidate the iteration.
  const auto toggles = toggles_;
  for (const auto& h : toggles)
    if (Toggle* other = h.get(); other && other != &toggle && other->isOn()) other->SwitchedOffByGroup();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) on.push_back(t);
  return on;
}

}  // namespace engine
