/*
 * Moves the element by drag deltas, then starts a task that puts it on an edge of its parent.
 * Start looks up the canvas on the topmost ancestor, whose scale OnDrag needs, and snaps once
 * without waiting for a drag; the end of each drag repeats the snap.
 */
#include "frame/widgets/floating_graphic.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void FloatingGraphic::Configure(const engine::Params& params) {
  Component::Configure(params);
  // Seeded with the current margins, which stay in force unless numbers reports success.
  float margins[4] = {offset.x, offset.y, offset.z, offset.w};
  if (params.numbers("offset", margins)) offset = {margins[0], margins[1], margins[2], margins[3]};
}

engine::RectTransform& FloatingGraphic::rectTransform() {
  if (rectTransform_ == nullptr) rectTransform_ = engine::RectTransform::Of(gameObject());
  return *rectTransform_;
}

void FloatingGraphic::Start() {
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  if (auto* canvas = root->GetComponent<engine::Canvas>()) canvas_ = canvas->handle<engine::Canvas>();
  AdhereEdge();
}

void FloatingGraphic::OnBeginDrag(const engine::PointerEventData&) {}

void FloatingGraphic::OnDrag(const engine::PointerEventData& event) {
  if (event.delta == engine::Vector2{}) return;
  const engine::Canvas* canvas = canvas_.get();
  // Deltas are divided by the canvas scale: 30 at scale 1.5 moves the element by 20. A lost canvas
  // or a scale not above zero counts as 1, which also avoids dividing by zero.
  const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  rectTransform().setAnchoredPosition(rectTransform().anchoredPosition() + event.delta * (1.0f / scale));
}

void FloatingGraphic::OnEndDrag(const engine::PointerEventData&) { AdhereEdge(); }

void FloatingGraphic::OnInitializePotentialDrag(const engine::PointerEventData& event) {
  if (OnPotentialDrag) OnPotentialDrag(event);
}

void FloatingGraphic::AdhereEdge() {
  engine::GameObject* parent = gameObject().parent();
  if (parent == nullptr || parent->GetComponent<engine::RectTransform>() == nullptr) return;
  const engine::Vector2 size = parent->GetComponent<engine::RectTransform>()->size();
  const engine::Vector2 p = rectTransform().anchoredPosition();
  // Margins are added to the coordinates, so z and y must be negative to pull the right and top
  // targets inwards.
  const engine::Vector2 left{offset.x - size.x / 2, p.y};
  const engine::Vector2 right{size.x / 2 + offset.z, p.y};
  const engine::Vector2 up{p.x, size.y / 2 + offset.y};
  const engine::Vector2 down{p.x, offset.w - size.y / 2};
  const bool toLeft = p.x <= 0;
  const bool toDown = p.y <= 0;
  const engine::Vector2 side = toLeft ? left : right;
  const engine::Vector2 edge = toDown ? down : up;
  // In an 800 by 600 parent without margins, (100, 250) lies 300 from the right and 50 from the
  // top, so it goes up. A tie goes to the side.
  if ((side - p).Magnitude() <= (edge - p).Magnitude()) {
    engine::TaskRunner::Start(Move(side, toLeft ? OnAdhereLeft : OnAdhereRight), this);
  } else {
    engine::TaskRunner::Start(Move(edge, toDown ? OnAdhereDown : OnAdhereUp), this);
  }
}

// Both parameters are taken by value because the coroutine resumes after the caller's locals are
// gone.
engine::Task FloatingGraphic::Move(engine::Vector2 target, AdhereCallback callback) {
  co_await engine::NextFrame{};
  rectTransform().setAnchoredPosition(target);
  if (callback) callback(rectTransform());
}
