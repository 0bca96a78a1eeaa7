/*
 * Answers two questions afresh on each call, asking SDL for the window's size and the engine for
 * the frame rate.
 */
#include "hosts/desktop/window_facts.h"

#include "engine/time.h"

namespace temple::desktop {
namespace {
constexpr int kDefaultFrameRate = 60;
}

WindowSize SizeOf(SDL_Window* window) {
  WindowSize size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  return size;
}

int FrameRate() {
  const int target = engine::Application::TargetFrameRate();
  return target > 0 ? target : kDefaultFrameRate;
}

}  // namespace temple::desktop
