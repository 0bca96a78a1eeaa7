#pragma once
// What an element asks of the layout group that sizes it, on each axis: at least its
// minimum, its preferred size when there is room, and a share of the room left over by
// its flexible weight. A value below zero is not set. "ignoreLayout" keeps the element
// out of its parent's group altogether.

#include "engine/component.h"

namespace engine {

class RectTransform;

class LayoutElement : public Component {
 public:
  // "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
  // "flexibleHeight": numbers; "ignoreLayout": bool.
  void Configure(const Params& params) override;

  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  bool ignoreLayout = false;
};

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

// An element's sizes on one axis: its layout element's where set, else what it shows
// asks for (the preferred size of its own layout group, a text's preferred width, an
// image's sprite at its native size), else nothing (zero). The preferred size is never
// below the minimum.
LayoutSizes SizesOf(RectTransform& element, bool horizontal);

}  // namespace engine
