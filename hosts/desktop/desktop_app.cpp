#include "hosts/desktop/desktop_app.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/font_metrics.h"
#include "hosts/desktop/audio/sdl_mixer_device.h"
#include "hosts/desktop/font_set.h"
#include "hosts/desktop/frame_renderer.h"
#include "hosts/desktop/play_loop.h"
#include "hosts/desktop/capture_renderer.h"
#include "hosts/desktop/screenshot.h"
#include "hosts/desktop/scripted_run.h"
#include "hosts/desktop/sdl_session.h"
#include "hosts/desktop/text_measure.h"
#include "hosts/desktop/ttf_font_metrics.h"
#include "hosts/desktop/window_facts.h"
#include "hosts/desktop/window_identity.h"
#include "hosts/save_failure_report.h"
#include "platform/bridge/native_library.h"
#include "platform/native/desktop_native_library.h"

namespace temple::desktop {
namespace {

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

}  // namespace

std::string NoWindowAdvice(const std::filesystem::path& dataDir) {
  // The headless program is built beside this one.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path headless = ec ? "temple-headless" : self.parent_path() / "temple-headless";
  return "The game runs without a window too:\n  " + headless.string() + " --data-dir \"" + dataDir.string() +
         "\" --seconds 60";
}

int RunDesktop(const DesktopOptions& options) {
  const SdlSession sdl;
  const char* display = SDL_getenv("DISPLAY");
  const std::string noDisplay = "no display could be reached (DISPLAY is " + std::string(display ? display : "unset") +
                                "), so no window.\n" + NoWindowAdvice(options.boot.dataDir);
  if (!sdl.videoStarted()) {
    Fail(noDisplay + "\n(" + sdl.error() + ")");
    return kBadStart;
  }
  if (!sdl.error().empty()) return Fail(sdl.error());
  // SDL falls back to drawing off screen when it reaches no display; only on request is
  // that a window.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    Fail(noDisplay);
    return kBadStart;
  }
  // A screenshot and a script run at fixed steps, silent, and draw the same pixels anywhere.
  const bool screenshot = !options.screenshot.empty();
  const bool fixedSteps = screenshot || !options.script.empty();
  // Without --screen the window fits the display: portrait, about 90 % of its height.
  WindowSize opening{options.width.value_or(0), options.height.value_or(0)};
  if (!options.width) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    opening = FittedWindow({usable.w, usable.h}, kPortraitAspect);
  }
  // The software renderer draws the same pixels on every machine, which a screenshot
  // needs, straight into the window's own pixels rather than through an OpenGL texture.
  // A window that plays waits for the display between frames. Hints are set before the
  // start-up's thread begins, as SDL reads them from any thread.
  if (fixedSteps) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  FontSet fonts;
  TextMeasure measure(fonts);
  if (fonts.HasAny()) engine::FontMetrics::Install(std::make_shared<TtfFontMetrics>(measure));
  engine::Screen::SetSize(opening.width, opening.height);
  // The game starts (the record read, the first scene laid out) and the sound device
  // opens, each on a thread of its own, while this thread opens the window and starts its
  // renderer: none touches another's part until the joins, and the game touches no SDL.
  // No sound plays before the first frame; clips loaded before the device is installed
  // load again on it when first played. Fixed steps are silent: the game's sounds go to
  // the engine's recording device.
  std::unique_ptr<temple_desktop::SdlMixerDevice> sound;
  std::thread soundOpening;
  if (!fixedSteps)
    soundOpening = std::thread([&] {
      sound = std::make_unique<temple_desktop::SdlMixerDevice>();
      SDL_TLSCleanup();  // SDL's message of a failure on this thread, which SDL did not start
    });
  bool booted = false;
  std::thread startUp([&] {
    auto library = DesktopNativeLibrary::Options::FromEnvironment();
    library.dataFolder = options.boot.dataDir;
    NativePlatform::Install(std::make_unique<DesktopNativeLibrary>(library));
    // Fixed steps move the wall clock with the game's frames, like the headless host.
    if (fixedSteps) engine::WallClock::SetFake(std::chrono::system_clock::now(), engine::WallClock::UtcOffset());
    ReportSaveFailuresAsToasts();
    booted = Boot(options.boot);
    SDL_TLSCleanup();  // a font's failure leaves its message on this thread too
  });
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
      "temple", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.width, opening.height, flags));
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::string failure;
  if (!window) {
    failure = std::string("cannot open a window: ") + SDL_GetError();
  } else {
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    renderer.reset(
        SDL_CreateRenderer(window.get(), -1, fixedSteps ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) failure = std::string("cannot draw in the window: ") + SDL_GetError();
  }
  std::optional<FrameRenderer> frames;
  if (renderer) frames.emplace(renderer.get(), measure);
  startUp.join();
  if (soundOpening.joinable()) soundOpening.join();
  if (sound && !sound->isOpen()) engine::Log::Error(sound->failure());
  if (sound) engine::AudioDevice::Install(std::move(sound));
  if (frames) InstallCaptureRenderer(renderer.get(), *frames);
  // The window may have opened at another size than asked (a small display).
  if (window) {
    const WindowSize size = SizeOf(window.get());
    engine::Screen::SetSize(size.width, size.height);
  }

  int status = 0;
  if (!failure.empty()) {
    status = Fail(failure);
  } else if (!booted) {
    status = Fail("start-up failed (see the log above)");
  } else {
    ShowGameIdentity(window.get());  // in the game's language, once it is known
    if (screenshot)
      status = Screenshot(window.get(), renderer.get(), *frames, options.screenshot, options.after) ? 0 : 1;
    else if (!options.script.empty())
      status = RunScripted(window.get(), renderer.get(), *frames, options.script);
    else
      Play(window.get(), renderer.get(), *frames, static_cast<double>(opening.width) / opening.height);
  }
  engine::FrameLoop::Quit();
  Shutdown();
  UninstallCaptureRenderer();
  NativePlatform::Uninstall();
  engine::AudioDevice::Install(nullptr);  // closes the mixer while SDL is still up
  engine::FontMetrics::Install(nullptr);
  return WithFailedSaves(status);
}

}  // namespace temple::desktop
