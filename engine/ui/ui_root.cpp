/*
 * Builds the interface root as one object carrying the canvas, scaler and event system, with a
 * camera child and a container child per layer. The parts are not stored but looked up again on
 * each call, by component type or child name, so the names given in Create must stay as they are.
 */
#include "engine/ui/ui_root.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace engine {

UiRoot* UiRoot::Create(std::string name, int minLayer, int maxLayer) {
  GameObject* root = World::CreateObject(std::move(name));
  root->setLayer(World::NameToLayer("UI"));
  RectTransform::Of(*root);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->setMatchWidthOrHeight(CanvasScaler::MatchFor(Screen::width(), Screen::height()));
  root->AddComponent<Canvas>();
  root->AddComponent<EventSystem>();
  auto* self = root->AddComponent<UiRoot>();
  self->minLayer_ = minLayer;
  self->maxLayer_ = maxLayer;
  World::CreateObject("UICamera", root)->AddComponent<InterfaceCamera>();
  // Ascending order puts each higher layer later among the siblings; with minLayer above maxLayer
  // no container is made.
  for (int layer = minLayer; layer <= maxLayer; ++layer) {
    GameObject* container = World::CreateObject("Layer" + std::to_string(layer), root);
    container->setLayer(root->layer());
    RectTransform::Of(*container)->Stretch();
  }
  return self;
}

GameObject* UiRoot::Layer(int layer) const {
  if (layer < minLayer_ || layer > maxLayer_) return nullptr;
  return gameObject().Find("Layer" + std::to_string(layer));
}

Canvas& UiRoot::canvas() const { return *gameObject().GetComponent<Canvas>(); }
CanvasScaler& UiRoot::scaler() const { return *gameObject().GetComponent<CanvasScaler>(); }
// Dereferenced directly, so the camera child must still exist.
InterfaceCamera& UiRoot::camera() const { return *gameObject().Find("UICamera")->GetComponent<InterfaceCamera>(); }

}  // namespace engine
