#include "hosts/desktop/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/harness.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/font_metrics.h"
#include "hosts/desktop/audio/sdl_mixer_device.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/font_set.h"
#include "hosts/desktop/frame_renderer.h"
#include "hosts/desktop/sdl_session.h"
#include "hosts/desktop/text_measure.h"
#include "hosts/desktop/text_raster.h"
#include "hosts/desktop/ttf_font_metrics.h"
#include "platform/bridge/native_library.h"
#include "platform/native/desktop_native_library.h"

namespace temple::desktop {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr float kLongestFrame = 1.0f / 3;  // a stall (a dragged window) is not a leap in game time

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

int Fail(const std::string& message) {
  std::cerr << "temple: " << message << "\n";
  return 1;
}

int FrameRate() {
  const int target = engine::Application::TargetFrameRate();
  return target > 0 ? target : kDefaultFrameRate;
}

struct WindowSize {
  int width = 0, height = 0;
};

WindowSize SizeOf(SDL_Window* window) {
  WindowSize size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  return size;
}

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

bool Screenshot(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const DesktopOptions& options) {
  const WindowSize size = SizeOf(window);
  engine::Harness::Options fixed;
  fixed.step = 1.0f / static_cast<float>(FrameRate());
  fixed.screenWidth = size.width;
  fixed.screenHeight = size.height;
  engine::Harness driver(fixed);
  driver.Frames(1);  // start-up runs in the first frame, so there is always one
  driver.Seconds(std::max(0.0f, options.after - fixed.step));
  SDL_PumpEvents();
  frames.Draw(size.width, size.height);
  const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    std::cerr << "temple: cannot read the window back: " << SDL_GetError() << "\n";
    return false;
  }
  if (IMG_SavePNG(shot.get(), options.screenshot.c_str()) != 0) {
    std::cerr << "temple: cannot write " << options.screenshot << ": " << IMG_GetError() << "\n";
    return false;
  }
  return true;
}

}  // namespace

std::string NoWindowAdvice(const std::filesystem::path& dataDir) {
  return "The game runs without a window too:\n  temple-headless --data-dir \"" + dataDir.string() + "\" --seconds 60";
}

int RunDesktop(const DesktopOptions& options) {
  const SdlSession sdl;
  if (!sdl.error().empty()) return Fail(sdl.error() + "\n" + NoWindowAdvice(options.boot.dataDir));
  // SDL falls back to drawing off screen when it reaches no display; only on request is
  // that a window.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    Fail("no display could be reached (DISPLAY is " + std::string(SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : "unset") +
         "), so no window.\n" + NoWindowAdvice(options.boot.dataDir));
    return 2;
  }
  const bool screenshot = !options.screenshot.empty();
  std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
      "temple", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, SDL_WINDOW_RESIZABLE));
  if (!window) return Fail(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  // The software renderer draws the same pixels on every machine, which a screenshot
  // needs, straight into the window's own pixels rather than through an OpenGL texture.
  if (screenshot) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, screenshot ? SDL_RENDERER_SOFTWARE : 0));
  if (!renderer) return Fail(std::string("cannot draw in the window: ") + SDL_GetError());

  FontSet fonts;
  TextMeasure measure(fonts);
  if (fonts.HasAny()) engine::FontMetrics::Install(std::make_shared<TtfFontMetrics>(measure));
  FrameRenderer frames(renderer.get(), measure);
  const WindowSize size = SizeOf(window.get());
  engine::Screen::SetSize(size.width, size.height);

  // A screenshot is silent: the game's sounds go to the engine's recording device.
  if (!screenshot) engine::AudioDevice::Install(std::make_unique<temple_desktop::SdlMixerDevice>());
  auto library = DesktopNativeLibrary::Options::FromEnvironment();
  library.dataFolder = options.boot.dataDir;
  NativePlatform::Install(std::make_unique<DesktopNativeLibrary>(library));
  // A screenshot moves the wall clock with the game's frames, like the headless host.
  if (screenshot) engine::WallClock::SetFake(std::chrono::system_clock::now(), engine::WallClock::UtcOffset());

  int status = 0;
  if (!Boot(options.boot)) {
    status = Fail("start-up failed (see the log above)");
  } else if (screenshot) {
    status = Screenshot(window.get(), renderer.get(), frames, options) ? 0 : 1;
  } else {
    Play(window.get(), renderer.get(), frames);
  }
  engine::FrameLoop::Quit();
  Shutdown();
  NativePlatform::Uninstall();
  engine::AudioDevice::Install(nullptr);  // closes the mixer while SDL is still up
  engine::FontMetrics::Install(nullptr);
  return status;
}

}  // namespace temple::desktop
