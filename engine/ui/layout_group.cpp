/*
 * Gathers the children a group lays out, then measures and places them for rows and columns with
 * the same code. The horizontal_ flag picks which axis runs along the line and which across it.
 * PreferredSize adds natural sizes along the line and takes the largest across. Arrange settles
 * every size along the line first, because alignment needs their total, and then places the
 * children with a running cursor counted from the upper left.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutGroup::Configure(const Params& params) {
  if (float p[4]; params.numbers("padding", p)) padding_ = {p[0], p[1], p[2], p[3]};  // left, right, top, bottom
  alignment_ = ReadTextAnchor(params, "childAlignment", alignment_);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject().children())
    if (child->activeSelf() && !child->isDestroyed())
      if (auto* rt = child->GetComponent<RectTransform>()) {
        const auto* element = child->GetComponent<LayoutElement>();
        // A disabled layout element cannot take its object out of the group.
        if (!element || !element->enabled() || !element->ignoreLayout) out.push_back(rt);
      }
  return out;
}

RectTransform& LayoutGroup::Self() const { return *RectTransform::Of(gameObject()); }

void LineLayoutGroup::Configure(const Params& params) {
  LayoutGroup::Configure(params);
  spacing_ = params.value("spacing", spacing_);
  control_ = {params.value("childControlWidth", control_.width), params.value("childControlHeight", control_.height)};
  expand_ = {params.value("childForceExpandWidth", expand_.width), params.value("childForceExpandHeight", expand_.height)};
}

float LineLayoutGroup::Natural(RectTransform& child, bool horizontal) const {
  // A controlled axis counts what the child asks for, not its present size, which an earlier
  // Arrange may have set.
  if (horizontal ? control_.width : control_.height) return SizesOf(child, horizontal).preferred;
  const Vector2 own = child.size();
  return horizontal ? own.x : own.y;
}

Vector2 LineLayoutGroup::PreferredSize() const {
  const auto children = Children();
  float along = 0, across = 0;
  for (RectTransform* child : children) {
    along += Natural(*child, horizontal_);
    across = std::max(across, Natural(*child, !horizontal_));
  }
  // The check for children matters: size() is unsigned, so 0 - 1 would wrap to a huge number of
  // gaps.
  if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
  const Padding p = padding();
  return horizontal_ ? Vector2{p.left + p.right + along, p.top + p.bottom + across}
                     : Vector2{p.left + p.right + across, p.top + p.bottom + along};
}

void LineLayoutGroup::Arrange() {
  const auto children = Children();
  if (children.empty()) return;
  const Vector2 area = Self().size();
  const Vector2 align = TextAnchorFraction(childAlignment());
  const Padding p = padding();
  const Vector2 inner{area.x - p.left - p.right, area.y - p.top - p.bottom};
  const float innerAlong = horizontal_ ? inner.x : inner.y, innerAcross = horizontal_ ? inner.y : inner.x;
  const bool controlAlong = horizontal_ ? control_.width : control_.height;
  const bool controlAcross = horizontal_ ? control_.height : control_.width;
  const bool expandAlong = horizontal_ ? expand_.width : expand_.height;
  const bool expandAcross = horizontal_ ? expand_.height : expand_.width;

  // Sizes along the line.
  std::vector<float> along(children.size());
  if (controlAlong) {
    std::vector<LayoutSizes> sizes;
    float mins = 0, preferreds = 0, weights = 0;
    for (RectTransform* child : children) {
      LayoutSizes s = SizesOf(*child, horizontal_);
      // Raises a weight below 1 but keeps a larger one, so a child with weight 3 still gets three
      // times the share of one with none.
      if (expandAlong) s.flexible = std::max(s.flexible, 1.0f);
      mins += s.min, preferreds += s.preferred, weights += s.flexible;
      sizes.push_back(s);
    }
    const float room = innerAlong - spacing_ * static_cast<float>(children.size() - 1);
    for (size_t i = 0; i < children.size(); ++i) {
      const LayoutSizes& s = sizes[i];
      if (room < preferreds) {
        // Everyone is squeezed by the same fraction: with minimums of 100, preferred sizes of 300
        // and room for 200, t is 0.5, and a child asking 40 to 120 gets 80. Below the minimums t
        // stays 0 and the line overflows. Equal sums would divide by zero, hence the test.
        const float t = preferreds > mins ? std::clamp((room - mins) / (preferreds - mins), 0.0f, 1.0f) : 0;
        along[i] = s.min + (s.preferred - s.min) * t;
      } else {
        // Spare room of 100 with weights 1 and 3 adds 25 and 75. With no weights it stays empty
        // and the alignment distributes it.
        along[i] = s.preferred + (weights > 0 ? (room - preferreds) * s.flexible / weights : 0);
      }
    }
  } else {
    for (size_t i = 0; i < children.size(); ++i) along[i] = Natural(*children[i], horizontal_);
  }
  // If the block is longer than the inner area, the remainder used for alignment is negative, so
  // at a fraction of 0.5 it overhangs both ends equally.
  float block = spacing_ * static_cast<float>(children.size() - 1);
  for (float a : along) block += a;

  // The block as a whole moves with the alignment along the line.
  float cursor = (horizontal_ ? p.left : p.top) + (innerAlong - block) * (horizontal_ ? align.x : align.y);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    float across = Natural(*child, !horizontal_);
    if (controlAcross) {
      const LayoutSizes s = SizesOf(*child, !horizontal_);
      across = s.flexible > 0 || expandAcross ? std::max(innerAcross, s.min) : std::max(s.min, std::min(innerAcross, s.preferred));
    }
    const float offset = (innerAcross - across) * (horizontal_ ? align.y : align.x);
    const Vector2 inset = horizontal_ ? Vector2{cursor, p.top + offset} : Vector2{p.left + offset, cursor};
    child->SetInsetAndSizeFromTopLeft(inset, horizontal_ ? Vector2{along[i], across} : Vector2{across, along[i]});
    cursor += along[i] + spacing_;
  }
}

}  // namespace engine
