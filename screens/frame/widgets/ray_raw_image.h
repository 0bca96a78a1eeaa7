#pragma once
// A raw image showing what a preview camera sees, which passes a tap on it on to that
// camera's scene: the object hit there is handed to `onClick`.
#include <functional>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Camera;
class GameObject;
class InterfaceCamera;
}  // namespace engine

class RayRawImage : public engine::Component, public engine::PointerClickHandler {
 public:
  using Handler = std::function<void(engine::GameObject&)>;
  Handler onClick;
  engine::Handle<engine::InterfaceCamera> uiCamera;
  engine::Handle<engine::Camera> PreviewCamera;

  // "uiCamera", "PreviewCamera": references.
  void Configure(const engine::Params& params) override;
  void ResetData(engine::Camera* previewCamera, engine::InterfaceCamera* camera);
  void OnPointerClick(const engine::PointerEventData& event) override;
};
