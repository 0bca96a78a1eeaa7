/*
 * Answers the camera's screen-to-local query by handing it to the rectangle, with no camera state
 * involved.
 */
#include "engine/ui/interface_camera.h"

#include "engine/ui/rect_transform.h"

namespace engine {

bool InterfaceCamera::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                          Vector2& local) const {
  return rect.ScreenPointToLocalPoint(screen, local);
}

}  // namespace engine
