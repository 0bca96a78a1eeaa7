#include "hosts/desktop/play_loop.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/time.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/window_facts.h"

namespace temple::desktop {
namespace {

constexpr float kLongestFrame = 1.0f / 3;  // a stall (a dragged window) is not a leap in game time
constexpr int kMostFramesPerSecond = 60;

// The frames a second the window shows at most: the game's own rate, never more than the
// display shows nor 60, so that without vsync the loop still sleeps between frames.
int ShownFrameRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  const int shown = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                        ? mode.refresh_rate
                        : kMostFramesPerSecond;
  return std::max(1, std::min({FrameRate(), shown, kMostFramesPerSecond}));
}

void ToggleFullscreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A window the player resized keeps the game's shape; full screen and maximised are the
// screen's own.
void KeepAspect(SDL_Window* window, double aspect, WindowSize& windowed) {
  const WindowSize dragged = SizeOf(window);
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) == 0) {
    const WindowSize kept = KeptAspect(windowed, dragged, aspect);
    if (std::abs(kept.width - dragged.width) > 1 || std::abs(kept.height - dragged.height) > 1)
      SDL_SetWindowSize(window, kept.width, kept.height);
    windowed = kept;
  }
}

// The game's side of the window's events; false once the window is closed.
bool HandleWindowEvent(const SDL_Event& event, SDL_Window* window, double aspect, bool& minimised, WindowSize& windowed) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen(window);
  if (event.type != SDL_WINDOWEVENT) return true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_RESIZED:
      KeepAspect(window, aspect, windowed);
      break;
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

void Play(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, double aspect) {
  DesktopInput input;
  bool minimised = false;
  WindowSize windowed = SizeOf(window);
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool shown = false, closed = false;
  for (;;) {
    SDL_Event event;
    while (!closed && SDL_PollEvent(&event)) {
      closed = !HandleWindowEvent(event, window, aspect, minimised, windowed);
      const WindowSize size = SizeOf(window);
      if (!closed) input.Handle(event, size.width, size.height);
    }
    // A window closed while it opens still shows its first frame: the game has then started
    // whole, and its close saves as a close at any later moment does.
    if (closed && shown) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    if (minimised && !closed) {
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
    // The benchmark of the launch times it up to this line.
    if (!shown && SDL_getenv("TEMPLE_TIME_FIRST_FRAME")) std::cerr << "temple: the first frame is on the screen\n";
    shown = true;
    const Uint64 due = start + ticksPerSecond / static_cast<Uint64>(ShownFrameRate(window));
    // Rounded up: a delay cut short would let the frames run faster than the rate.
    if (const Uint64 now = SDL_GetPerformanceCounter(); now < due)
      SDL_Delay(static_cast<Uint32>(((due - now) * 1000 + ticksPerSecond - 1) / ticksPerSecond));
  }
}

}  // namespace temple::desktop
