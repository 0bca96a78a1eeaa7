/*
 * Turns a tap on an image into a ray in another camera's scene. The tap goes from screen to canvas
 * coordinates, then to a fraction of the image, then to a pixel for the preview camera, whose ray
 * picks the object. Both cameras must be set first, by Configure or ResetData; otherwise the tap
 * is ignored.
 */
#include "screens/frame/widgets/ray_raw_image.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"
#include "frame/debug/debuger.h"

void RayRawImage::Configure(const engine::Params& params) {
  Component::Configure(params);
  params.reference("uiCamera", uiCamera);
  params.reference("PreviewCamera", PreviewCamera);
}

// Passing null clears that camera, and taps then do nothing.
void RayRawImage::ResetData(engine::Camera* previewCamera, engine::InterfaceCamera* camera) {
  PreviewCamera = previewCamera ? previewCamera->handle<engine::Camera>() : engine::Handle<engine::Camera>();
  uiCamera = camera ? camera->handle<engine::InterfaceCamera>() : engine::Handle<engine::InterfaceCamera>();
}

void RayRawImage::OnPointerClick(const engine::PointerEventData& event) {
  const engine::InterfaceCamera* ui = uiCamera.get();
  engine::Camera* preview = PreviewCamera.get();
  engine::Canvas* canvas = engine::Canvas::Of(gameObject());
  engine::RectTransform* image = engine::RectTransform::Of(gameObject());
  if (!ui || !preview || !canvas || !image) return;
  engine::Vector2 point;
  if (!ui->ScreenPointToLocalPointInRectangle(canvas->rectTransform(), event.position, point)) return;
  // The tap in the preview's viewport, counted from the image's pivot.
  const engine::Vector3 at = image->transform().localPosition();
  const engine::Vector2 size = image->size();
  if (!(size.x > 0 && size.y > 0)) return;
  // For an image 400 wide at x -200, a tap at x -100 gives 0.25, which is pixel 270 on a screen
  // 1080 wide.
  const engine::Vector2 viewport{(point.x - at.x) / size.x, (point.y - at.y) / size.y};
  const engine::Vector2 screen{viewport.x * static_cast<float>(engine::Screen::width()),
                               viewport.y * static_cast<float>(engine::Screen::height())};
  const auto hit = engine::Physics::Raycast(preview->ScreenPointToRay(screen));
  // A tap that hits nothing neither calls the handler nor logs.
  if (!hit) return;
  if (onClick) onClick(hit->gameObject());
  Debuger::Log("点放到");
}
