#pragma once
// How a camera's view becomes pixels of a render texture. The window host installs its
// renderer; without one (headless, tests) the target is cleared to the camera's
// background colour, which is what an empty view shows.
#include <functional>

namespace engine {

class Camera;
class RenderTexture;

class CameraRender {
 public:
  using Renderer = std::function<void(Camera& camera, RenderTexture& target)>;
  static void Install(Renderer renderer);
  static void Uninstall();
  static void Render(Camera& camera, RenderTexture& target);
};

}  // namespace engine
