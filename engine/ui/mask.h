#pragma once
// Clips the elements below it to its rectangle: they are drawn only inside it and pointer
// hits outside it pass them by. Its own graphic is drawn unless told otherwise.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

class Mask : public Component, public RaycastFilter {
 public:
  // "showMaskGraphic": bool.
  void Configure(const Params& params) override;

  bool showMaskGraphic() const { return showMaskGraphic_; }

  bool IsRaycastLocationValid(Vector2 screenPoint, const InterfaceCamera* camera) const override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
