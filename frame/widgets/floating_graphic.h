#pragma once
// Lets the player drag its element freely; when the drag ends the element snaps to the
// nearer of the two closest edges of its parent (the element is anchored at the parent's
// centre). The snap lands one frame later.
#include <functional>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/task.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class FloatingGraphic : public engine::Component,
                        public engine::DragHandler,
                        public engine::InitializePotentialDragHandler {
 public:
  using AdhereCallback = std::function<void(engine::RectTransform& rect)>;

  // Margins added to the edges: x left, y top, z right, w bottom.
  engine::Vector4 offset{};
  AdhereCallback OnAdhereLeft, OnAdhereRight, OnAdhereUp, OnAdhereDown;
  std::function<void(const engine::PointerEventData& event)> OnPotentialDrag;

  void Configure(const engine::Params& params) override;
  void Start() override;
  void OnBeginDrag(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnEndDrag(const engine::PointerEventData& event) override;
  void OnInitializePotentialDrag(const engine::PointerEventData& event) override;

  // Picks the edge and starts the move there; nothing when the parent has no rectangle.
  void AdhereEdge();
  // Waits one frame, then puts the element at `target` and reports it.
  engine::Task Move(engine::Vector2 target, AdhereCallback callback);

 private:
  engine::RectTransform& rectTransform();
  engine::RectTransform* rectTransform_ = nullptr;
  engine::Handle<engine::Canvas> canvas_;
};
