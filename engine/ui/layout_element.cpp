/*
 * Reads what an element asks of its layout and resolves it into the sizes for one axis. SizesOf
 * takes a preferred size from what the object shows, lets an enabled LayoutElement override it
 * value by value, and settles the minimum last.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace engine {

void LayoutElement::Configure(const Params& params) {
  minWidth = params.value("minWidth", minWidth);
  minHeight = params.value("minHeight", minHeight);
  preferredWidth = params.value("preferredWidth", preferredWidth);
  preferredHeight = params.value("preferredHeight", preferredHeight);
  flexibleWidth = params.value("flexibleWidth", flexibleWidth);
  flexibleHeight = params.value("flexibleHeight", flexibleHeight);
  ignoreLayout = params.value("ignoreLayout", ignoreLayout);
}

LayoutSizes SizesOf(RectTransform& element, bool horizontal) {
  GameObject& object = element.gameObject();
  LayoutSizes sizes;
  // The first match decides: an object with both an enabled group and an image is measured by its
  // group.
  if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
    const Vector2 p = group->PreferredSize();
    sizes.preferred = horizontal ? p.x : p.y;
  } else if (auto* text = object.GetComponent<Text>(); text && text->enabled() && horizontal) {
    sizes.preferred = text->preferredWidth();
  } else if (const auto* image = object.GetComponent<Image>(); image && image->enabled() && image->sprite() &&
                                                              image->type() == ImageType::Simple) {
    // Sliced, tiled and filled images do not get here and keep a preferred size of 0.
    sizes.preferred = horizontal ? image->sprite()->size.x : image->sprite()->size.y;
  }
  if (const auto* own = object.GetComponent<LayoutElement>(); own && own->enabled()) {
    const float min = horizontal ? own->minWidth : own->minHeight;
    const float preferred = horizontal ? own->preferredWidth : own->preferredHeight;
    const float flexible = horizontal ? own->flexibleWidth : own->flexibleHeight;
    // Zero counts as set: a preferred width of 0 overrides a sprite 200 wide, while -1 leaves the
    // 200.
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
  }
  // Must follow the overrides: minimum 80 with preferred 50 gives 80.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace engine
