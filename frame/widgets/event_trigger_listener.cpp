/*
 * Forwards pointer events through one private Call, which skips a callback left unset. Get hands
 * out the listener already on the object, so all who ask for the same object share its slots, and
 * assigning a slot replaces what another caller put there. Remove gives the component to the world
 * for destruction.
 */
#include "frame/widgets/event_trigger_listener.h"

#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
  if (go == nullptr) return nullptr;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  auto* listener = go->AddComponent<EventTriggerListener>();
  // Only a listener added here gets its event filled in; one found on the object is returned with
  // whatever it holds.
  listener->OnGlimmerClick.emplace();
  return listener;
}

void EventTriggerListener::Remove(engine::GameObject* go) {
  if (go == nullptr) return;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) engine::World::Destroy(listener);
}

void EventTriggerListener::Remove(engine::Graphic* graphic) {
  if (graphic != nullptr) Remove(&graphic->gameObject());
}

// Passing an empty function clears that slot.
void EventTriggerListener::SetCommonClick(VoidDelegate onPointDown, VoidDelegate onPointUp) {
  OnDown = std::move(onPointDown);
  OnUp = std::move(onPointUp);
}

void EventTriggerListener::Call(const VoidDelegate& callback, const engine::PointerEventData& event) {
  if (callback) callback(&gameObject(), event);
}

void EventTriggerListener::OnPointerClick(const engine::PointerEventData& event) {
  Call(OnClick, event);
  // A listener that did not come from Get may hold no event, and using an empty optional would be
  // undefined behaviour.
  if (OnGlimmerClick) OnGlimmerClick->Invoke();
}
void EventTriggerListener::OnPointerDown(const engine::PointerEventData& event) { Call(OnDown, event); }
void EventTriggerListener::OnPointerEnter(const engine::PointerEventData& event) { Call(OnEnter, event); }
void EventTriggerListener::OnDrag(const engine::PointerEventData& event) { Call(OnDragging, event); }
void EventTriggerListener::OnEndDrag(const engine::PointerEventData& event) { Call(OnEndDragging, event); }
void EventTriggerListener::OnBeginDrag(const engine::PointerEventData& event) { Call(OnBeginDragging, event); }
void EventTriggerListener::OnInitializePotentialDrag(const engine::PointerEventData& event) {
  Call(OnInitializePotentialDragging, event);
}
void EventTriggerListener::OnPointerExit(const engine::PointerEventData& event) { Call(OnExit, event); }
void EventTriggerListener::OnPointerUp(const engine::PointerEventData& event) { Call(OnUp, event); }
