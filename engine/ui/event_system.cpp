/*
 * Turns the frame's mouse state into hover, press, drag and click events for interface components.
 * Process casts the pointer over the canvases, takes the topmost hit, and hands it to Hover,
 * Press, Move and Release in that order. FindHandler picks the object that should hear an event by
 * climbing from the hit, and Send delivers it to the components there. Press records its targets
 * as handles, which the later steps reuse until Release clears them, so a target destroyed in
 * mid-press is skipped.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace engine {
namespace {

std::vector<Handle<EventSystem>>& Systems() {
  static std::vector<Handle<EventSystem>> systems;
  return systems;
}

// A single active filter that refuses the point, on the object or on any ancestor, rejects the
// hit.
bool FiltersAccept(const GameObject& object, Vector2 screen, const InterfaceCamera* camera) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& c : o->components())
      if (const auto* filter = dynamic_cast<const RaycastFilter*>(c.get()))
        if (c->isActiveAndEnabled() && !filter->IsRaycastLocationValid(screen, camera)) return false;
  return true;
}

void ListGraphics(GameObject& object, std::vector<UiHit>& out) {
  // The walk comes down from the canvas, so an inactive object cuts off its whole subtree and
  // activeSelf is enough.
  if (!object.activeSelf() || object.isDestroyed()) return;
  // A parent is listed before its children and earlier siblings before later ones; RaycastAll
  // relies on this order to find what is on top.
  if (auto* g = object.GetComponent<Graphic>()) out.push_back({&object, g});
  for (const auto& child : object.children()) ListGraphics(*child, out);
}

// Each canvas's graphics in tree order, found anew only once the world has changed: a
// frame casts the pointer over them without walking the interface. The pointers are
// never read after a change.
const std::vector<UiHit>& GraphicsOf(GameObject& canvas) {
  static unsigned long listedAt = 0;
  static std::map<const GameObject*, std::vector<UiHit>> ofCanvas;
  // One version number covers the lists of all canvases, so a change anywhere drops them all.
  if (listedAt != World::TreeVersion()) {
    ofCanvas.clear();
    listedAt = World::TreeVersion();
  }
  // A canvas without graphics keeps its empty list, so it isn't walked again until the world
  // changes.
  auto [it, fresh] = ofCanvas.try_emplace(&canvas);
  if (fresh) ListGraphics(canvas, it->second);
  return it->second;
}

void Collect(GameObject& canvas, Vector2 screen, const InterfaceCamera* camera, std::vector<UiHit>& hits) {
  for (const UiHit& listed : GraphicsOf(canvas)) {
    Graphic* g = listed.graphic;
    // The list records only which graphics exist, so state and position are tested on every cast.
    // The climb through the filters comes last and runs only for graphics that passed the other
    // tests.
    if (g->enabled() && g->raycastTarget() && g->rectTransform().ContainsScreenPoint(screen) && g->HitsAt(screen) &&
        FiltersAccept(*listed.object, screen, camera))
      hits.push_back(listed);
  }
}

// The object, this one or the first above it, with an enabled component that takes
// events of kind H. Every such component on it hears the event.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

template <class H, class Call>
void Send(const Handle<GameObject>& target, Call call) {
  GameObject* object = target.get();
  if (!object) return;
  const auto components = object->components();  // a handler may add or remove components
  // Activity is tested right before each call, so a component that an earlier handler disabled
  // hears nothing.
  for (const auto& c : components)
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) call(*h);
}

Handle<GameObject> HandleOf(GameObject* o) { return o ? o->handle() : Handle<GameObject>(); }

}  // namespace

EventSystem* EventSystem::current() {
  for (const auto& h : Systems())
    if (EventSystem* s = h.get(); s && !s->gameObject().isDestroyed()) return s;
  return nullptr;
}

std::vector<UiHit> EventSystem::RaycastAll(Vector2 screen) {
  // Rectangles have to be current before points are tested against them, for instance after a
  // change of screen size.
  Canvas::ForceUpdateCanvases();
  std::vector<UiHit> hits;
  // Canvases come lowest order first: A with graphics a1, a2 below B with b1, b2 collects a1 a2 b1
  // b2, which reversed is b2 b1 a2 a1.
  for (Canvas* canvas : Canvas::All()) Collect(canvas->gameObject(), screen, canvas->worldCamera(), hits);
  std::reverse(hits.begin(), hits.end());  // drawn last is on top
  return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
  const GameObject* over = hovered_.get();
  return over && !over->isDestroyed() && over->activeInHierarchy() && Input::mousePosition() == hoveredAt_;
}

void EventSystem::OnEnable() { Systems().push_back(handle<EventSystem>()); }

void EventSystem::OnDisable() {
  std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return !h || h.get() == this; });
}

void EventSystem::LateUpdate() {
  if (current() == this) Process();
}

void EventSystem::Process() {
  const Vector2 position = Input::mousePosition();
  const auto hits = RaycastAll(position);
  GameObject* over = hits.empty() ? nullptr : hits.front().object;
  // Hover compares the new element with hovered_, so hovered_ is replaced only after it.
  Hover(position, over);
  hovered_ = over ? over->handle() : Handle<GameObject>();
  hoveredAt_ = position;
  // These are separate tests, not alternatives: a press and release reported in the same frame
  // still run all three steps and can click.
  if (Input::GetMouseButtonDown(0)) Press(position, over);
  if (pressed_) Move(position);
  if (Input::GetMouseButtonUp(0) && pressed_) Release(position, over);
}

void EventSystem::Hover(Vector2 position, GameObject* over) {
  GameObject* before = hovered_.get();
  if (before == over) return;
  const PointerEventData event{position, pressPosition_, position - lastPosition_};
  // Only a handler the pointer really left or reached hears of it: moving between two
  // children of one listening element tells that element nothing.
  GameObject* left = FindHandler<PointerExitHandler>(before);
  if (left != FindHandler<PointerExitHandler>(over))
    Send<PointerExitHandler>(HandleOf(left), [&](PointerExitHandler& h) { h.OnPointerExit(event); });
  GameObject* reached = FindHandler<PointerEnterHandler>(over);
  if (reached != FindHandler<PointerEnterHandler>(before))
    Send<PointerEnterHandler>(HandleOf(reached), [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
}

void EventSystem::Press(Vector2 position, GameObject* over) {
  pressed_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  pressPosition_ = lastPosition_ = position;
  GameObject* press = FindHandler<PointerDownHandler>(over);
  // The click handler stands in only where nothing takes the press itself. If a child takes
  // presses and only its parent takes clicks, the child is recorded and Release sends no click.
  if (!press) press = FindHandler<PointerClickHandler>(over);
  pressHandler_ = HandleOf(press);
  // Looked up apart from the press: pressing a button in a scroll list can record the button for
  // the press and the list for the drag.
  dragHandler_ = HandleOf(FindHandler<DragHandler>(over));
  Send<PointerDownHandler>(pressHandler_, [&](PointerDownHandler& h) { h.OnPointerDown({position, position, {}}); });
  Send<InitializePotentialDragHandler>(HandleOf(FindHandler<InitializePotentialDragHandler>(over)),
                                       [&](InitializePotentialDragHandler& h) {
                                         h.OnInitializePotentialDrag({position, position, {}});
                                       });
}

void EventSystem::Move(Vector2 position) {
  const PointerEventData event{position, pressPosition_, position - lastPosition_};
  const float threshold = static_cast<float>(dragThreshold_);
  // Squared lengths are compared, which saves a square root: a move of (6, 8) gives 100 and just
  // reaches the threshold of 10.
  if (dragHandler_ && !dragging_ && (position - pressPosition_).SqrMagnitude() >= threshold * threshold) {
    dragging_ = true;
    Send<DragHandler>(dragHandler_, [&](DragHandler& h) { h.OnBeginDrag(event); });
    // When another object takes the drag, the pressed one gets its pointer-up now and is
    // forgotten, so Release sends it neither a second one nor a click. An object that takes both
    // keeps its click even after a drag.
    if (pressHandler_.get() != dragHandler_.get()) {
      Send<PointerUpHandler>(pressHandler_, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
      pressHandler_ = {};
      eligibleForClick_ = false;
    }
  }
  // A drag can begin and send its first OnDrag in the same step; a pointer at rest sends none.
  if (dragging_ && !(position == lastPosition_)) Send<DragHandler>(dragHandler_, [&](DragHandler& h) { h.OnDrag(event); });
  lastPosition_ = position;
}

void EventSystem::Release(Vector2 position, GameObject* over) {
  const PointerEventData event{position, pressPosition_, {}};
  const Handle<GameObject> press = pressHandler_;
  Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  // The climb starts from the element under the release, so pressing a button's label and
  // releasing over its icon still counts as the same object.
  if (eligibleForClick_ && press && FindHandler<PointerClickHandler>(over) == press.get())
    Send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  if (dragging_) Send<DragHandler>(dragHandler_, [&](DragHandler& h) { h.OnEndDrag(event); });
  pressed_ = dragging_ = eligibleForClick_ = false;
  // Cleared last, since OnEndDrag still needs dragHandler_. Handlers hear pointer-up, then the
  // click, then the end of the drag.
  pressHandler_ = dragHandler_ = {};
}

}  // namespace engine
