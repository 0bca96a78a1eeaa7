#include "engine/ui/layout_group.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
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
      if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

RectTransform& LayoutGroup::Self() const { return *RectTransform::Of(gameObject()); }

void LineLayoutGroup::Configure(const Params& params) {
  LayoutGroup::Configure(params);
  spacing_ = params.value("spacing", spacing_);
}

Vector2 LineLayoutGroup::PreferredSize() const {
  const auto children = Children();
  float along = 0, across = 0;
  for (const RectTransform* child : children) {
    const Vector2 size = child->size();
    along += horizontal_ ? size.x : size.y;
    across = std::max(across, horizontal_ ? size.y : size.x);
  }
  if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
  const Padding p = padding();
  return horizontal_ ? Vector2{p.left + p.right + along, p.top + p.bottom + across}
                     : Vector2{p.left + p.right + across, p.top + p.bottom + along};
}

void LineLayoutGroup::Arrange() {
  const auto children = Children();
  const Vector2 area = Self().size();
  const Vector2 needed = PreferredSize();
  const Vector2 align = TextAnchorFraction(childAlignment());
  const Padding p = padding();
  const Vector2 inner{area.x - p.left - p.right, area.y - p.top - p.bottom};
  // The block as a whole moves with the alignment along the line.
  float cursor = horizontal_ ? p.left + (area.x - needed.x) * align.x : p.top + (area.y - needed.y) * align.y;
  for (RectTransform* child : children) {
    const Vector2 size = child->size();
    Vector2 inset;
    if (horizontal_) {
      inset = {cursor, p.top + (inner.y - size.y) * align.y};
      cursor += size.x + spacing_;
    } else {
      inset = {p.left + (inner.x - size.x) * align.x, cursor};
      cursor += size.y + spacing_;
    }
    child->SetInsetAndSizeFromTopLeft(inset, size);
  }
}

}  // namespace engine
