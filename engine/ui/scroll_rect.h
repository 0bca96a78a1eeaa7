#pragma once
// A scroll list: a content rectangle moved inside a viewport by dragging (it follows the
// pointer from where the press began), or placed by a normalised position (0 shows the content's left or bottom end, 1 its right or top
// end). The content never leaves the viewport's edges. Scrollbars, when given, follow
// the content and move it.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public DragHandler {
 public:
  UiEvent<Vector2> onValueChanged;  // the normalised position after a move

  // "content", "viewport" (default: this object), "horizontalScrollbar",
  // "verticalScrollbar": paths; "horizontal", "vertical": bool.
  void Configure(const Params& params) override;
  void Awake() override;

  RectTransform* content() const { return content_.get(); }
  RectTransform* viewport() const { return viewport_.get(); }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }

  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 position);
  void setHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override {}

 private:
  // Content and view bounds in the viewport's local units.
  bool Bounds(Rect& content, Rect& view) const;
  // Moves the content by a distance in viewport units, kept inside the edges.
  void MoveContent(Vector2 viewportDelta);
  void Moved();

  Handle<GameObject> contentObject_, viewportObject_;  // from the file; the viewport defaults to the list itself
  bool horizontal_ = true, vertical_ = true;
  Handle<RectTransform> content_, viewport_;
  Handle<Scrollbar> horizontalBar_, verticalBar_;
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  bool dragging_ = false;
};

}  // namespace engine
