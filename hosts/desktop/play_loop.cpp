#include "hosts/desktop/play_loop.h"

#include <algorithm>

#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/time.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/window_facts.h"

namespace temple::desktop {
namespace {

constexpr float kLongestFrame = 1.0f / 3;  // a stall (a dragged window) is not a leap in game time

// The game's side of the window's events; false once the window is closed.
bool HandleWindowEvent(const SDL_Event& event, SDL_Window* window, bool& minimised) {
  if (event.type == SDL_QUIT) return false;
  if (event.type != SDL_WINDOWEVENT) return true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const WindowSize size = SizeOf(window);
      engine::Screen::SetSize(size.width, size.height);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine::FrameLoop::Focus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine::FrameLoop::Focus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised) engine::FrameLoop::Pause(true);
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (minimised) engine::FrameLoop::Pause(false);
      minimised = false;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

void Play(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames) {
  DesktopInput input;
  bool minimised = false;
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (!HandleWindowEvent(event, window, minimised)) return;
      const WindowSize size = SizeOf(window);
      input.Handle(event, size.width, size.height);
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    if (minimised) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = start;
      continue;
    }
    const float delta = static_cast<float>(start - last) / static_cast<float>(ticksPerSecond);
    last = start;
    engine::FrameLoop::Step(std::clamp(delta, 0.0f, kLongestFrame));
    input.AfterFrame();
    if (engine::Application::QuitRequested()) return;
    const WindowSize size = SizeOf(window);
    frames.Draw(size.width, size.height);
    SDL_RenderPresent(renderer);
    const Uint64 due = start + ticksPerSecond / static_cast<Uint64>(FrameRate());
    if (const Uint64 now = SDL_GetPerformanceCounter(); now < due)
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / ticksPerSecond));
  }
}

}  // namespace temple::desktop
