/*
 * Shifts a content rectangle behind a viewport, either by a drag or to a normalised position. Both
 * ways measure with Bounds, shift with MoveContent and end in Moved, which brings the scrollbars
 * into step and then tells the listeners. The scrollbars call back into the position setters
 * through listeners added in Awake. Until Awake has resolved the two rectangles, Bounds fails and
 * neither way moves anything.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

// Only keeps the references; Awake turns the content and viewport objects into rectangles.
void ScrollRect::Configure(const Params& params) {
  params.reference("content", contentObject_);
  params.reference("viewport", viewportObject_);
  params.reference("horizontalScrollbar", horizontalBar_);
  params.reference("verticalScrollbar", verticalBar_);
  horizontal_ = params.value("horizontal", horizontal_);
  vertical_ = params.value("vertical", vertical_);
}

void ScrollRect::Awake() {
  if (GameObject* content = contentObject_.get()) content_ = RectTransform::Of(*content)->handle<RectTransform>();
  GameObject* view = viewportObject_ ? viewportObject_.get() : &gameObject();
  viewport_ = RectTransform::Of(*view)->handle<RectTransform>();
  // The listeners hold a handle instead of `this` and test it on each call, so a scrollbar does
  // nothing once the list is gone.
  auto self = handle<ScrollRect>();
  if (Scrollbar* bar = horizontalBar_.get()) {
    bar->onValueChanged.AddListener([self](float v) {
      if (ScrollRect* s = self.get()) s->setHorizontalNormalizedPosition(v);
    });
  }
  if (Scrollbar* bar = verticalBar_.get()) {
    bar->onValueChanged.AddListener([self](float v) {
      if (ScrollRect* s = self.get()) s->setVerticalNormalizedPosition(v);
    });
  }
}

// Takes the content's world corners into viewport space and boxes them, so a scaled or turned
// content still gets an upright rectangle. The infinite start values give way to the first corner.
// On false the outputs are untouched.
bool ScrollRect::Bounds(Rect& content, Rect& view) const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport_.get();
  if (!c || !v) return false;
  Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const Vector3& corner : c->GetWorldCorners()) {
    const Vector3 p = v->transform().InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  content = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  view = v->rect();
  return true;
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect content, view;
  if (!Bounds(content, view)) return {};
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    // `hidden` is the length that does not fit, `beyond` the part of it past the viewport's lower
    // edge. Content from -150 to 150 in a view from -50 to 50 gives 200 and 100, so 0.5. When
    // everything fits there is nothing to divide by, and the answer is one end or the other.
    const float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
    const float beyond = Axis(view.min(), axis) - Axis(content.min(), axis);
    SetAxis(out, axis, hidden <= 0 ? (beyond > 0 ? 1.0f : 0.0f) : std::clamp(beyond / hidden, 0.0f, 1.0f));
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  Rect content, view;
  if (!Bounds(content, view)) return;
  Vector2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    const float value = std::clamp(Axis(position, axis), 0.0f, 1.0f);
    const float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
    // Inverts normalizedPosition: the content's lower edge belongs at the view's lower edge minus
    // value × hidden. In the same example 0.25 asks for -100, a shift of 50 from -150.
    SetAxis(delta, axis, Axis(view.min(), axis) - value * hidden - Axis(content.min(), axis));
  }
  MoveContent(delta);
  Moved();
}

// The setter takes both axes, so the other one is handed its own current reading.
void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

// Turns a viewport distance into the units of the content's parent. Two points are converted and
// subtracted, so the origins cancel and only scale and rotation count: 10 units in a viewport of
// scale 2 are 5 under a parent of scale 4. It does not clamp; callers pass distances already
// limited.
void ScrollRect::MoveContent(Vector2 viewportDelta) {
  RectTransform* c = content_.get();
  const RectTransform* v = viewport_.get();
  if (!c || !v || (viewportDelta.x == 0 && viewportDelta.y == 0)) return;
  const Vector3 from = v->transform().TransformPoint({0, 0, 0});
  const Vector3 to = v->transform().TransformPoint({viewportDelta.x, viewportDelta.y, 0});
  const GameObject* parent = c->gameObject().parent();
  const Vector3 local = parent ? parent->transform().InverseTransformPoint(to) - parent->transform().InverseTransformPoint(from)
                               : to - from;
  c->setAnchoredPosition(c->anchoredPosition() + Vector2{local.x, local.y});
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  const RectTransform* v = viewport_.get();
  // Measured from where the press began, so the movement spent reaching the drag threshold is not
  // lost.
  dragging_ = v && content_ && v->ScreenPointToLocalPoint(event.pressPosition, dragStartPointer_);
  if (dragging_) dragStartContent_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  const RectTransform* v = viewport_.get();
  Vector2 pointer;
  if (!dragging_ || !v || !content_ || !v->ScreenPointToLocalPoint(event.position, pointer)) return;
  // Back to the start first: `delta` is the whole distance since the press, and Bounds below must
  // measure the content from there. Otherwise each event would add the distance again.
  content_->setAnchoredPosition(dragStartContent_);
  Vector2 delta = pointer - dragStartPointer_;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  // Clamped: the content's edges stop at the viewport's. Content smaller than the
  // viewport counts as the viewport's size, grown from its pivot.
  Rect content, view;
  if (!Bounds(content, view)) return;
  Vector2 offset = delta;
  const Vector2 pivot = content_->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    const float excess = std::max(0.0f, Axis(view.size(), axis) - Axis(content.size(), axis));
    const float lo = Axis(content.min(), axis) + Axis(delta, axis) - excess * Axis(pivot, axis);
    const float hi = Axis(content.max(), axis) + Axis(delta, axis) + excess * (1 - Axis(pivot, axis));
    // With the view from 0 to 100 and content from -50 to 150, a drag of 70 would put the lower
    // edge at 20, so the offset is cut to 50. Content of 60 with pivot 0.5 is widened by 20 on
    // both sides, which holds it centred. The tolerance ignores rounding noise.
    if (Axis(view.min(), axis) - lo < -0.001f)
      SetAxis(offset, axis, Axis(offset, axis) + Axis(view.min(), axis) - lo);
    else if (Axis(view.max(), axis) - hi > 0.001f)
      SetAxis(offset, axis, Axis(offset, axis) + Axis(view.max(), axis) - hi);
  }
  MoveContent(offset);
  Moved();
}

void ScrollRect::Moved() {
  const Vector2 position = normalizedPosition();
  Rect content, view;
  const bool known = Bounds(content, view);
  auto follow = [&](Scrollbar* bar, int axis) {
    if (!bar) return;
    const float total = Axis(content.size(), axis);
    // The handle shows the visible share: a view of 100 over content of 300 gives a third. It
    // fills the track when the content fits or cannot be measured.
    bar->setSize(known && total > 0 ? std::min(1.0f, Axis(view.size(), axis) / total) : 1);
    // Without notice, or the bar's listener would call the position setter, which ends here again.
    // A bar with steps shows the nearest stop while the content stays where it is.
    bar->SetValueWithoutNotify(Axis(position, axis));
  };
  follow(horizontalBar_.get(), 0);
  follow(verticalBar_.get(), 1);
  onValueChanged.Invoke(position);
}

}  // namespace engine
