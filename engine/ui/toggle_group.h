#pragma once
// Keeps at most one of its toggles on.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  // "allowSwitchOff": bool.
  void Configure(const Params& params) override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  // Switches off every other toggle of the group (with their notices).
  void NotifyToggleOn(const Toggle& toggle);
  std::vector<Toggle*> ActiveToggles() const;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
