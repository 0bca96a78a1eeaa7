/*
 * Resizes an object to the size its layout group asks for, on the axes set to PreferredSize.
 * Without an enabled group on the same object the rectangle keeps its size.
 */
#include "engine/ui/content_size_fitter.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Configure(const Params& params) {
  auto read = [&](const char* key, Fit fallback) {
    return params.enumeration(key, fallback, {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}});
  };
  horizontal_ = read("horizontalFit", horizontal_);
  vertical_ = read("verticalFit", vertical_);
}

void ContentSizeFitter::Apply() {
  const auto* group = gameObject().GetComponent<LayoutGroup>();
  if (!group || !group->enabled()) return;
  // Measured once, before either axis changes: a flexible grid derives its columns from the
  // current width, so measuring again after the width is set could give another height.
  const Vector2 preferred = group->PreferredSize();
  RectTransform& rt = *RectTransform::Of(gameObject());
  if (horizontal_ == Fit::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (vertical_ == Fit::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
