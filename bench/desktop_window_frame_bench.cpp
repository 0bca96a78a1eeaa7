// The window host's frame over the late-game scene, at the window's own 540 × 960 and at
// full size: the step, the drawing through SDL's renderer for a window (accelerated where
// there is one) and the present without waiting for the display, timed as the main
// thread's processor time a frame, and the mean of each of its three parts; the draw calls
// of a frame and the resident memory.
// Without a display SDL draws off screen with its software renderer.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/frame_loop.h"
#include "engine/input.h"
#include "hosts/desktop/font_set.h"
#include "hosts/desktop/frame_renderer.h"
#include "hosts/desktop/text_measure.h"
#include "late_game_scene.h"

namespace {

using bench::LateGameScene;

// The resident memory that is not a file's pages (the libraries' code, the GL driver's
// among them, is), in kilobytes (RssAnon).
long AnonymousResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
  return 0;
}

void BM_WindowHostFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  if (!SDL_getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    state.SkipWithError((std::string("no window: ") + SDL_GetError()).c_str());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("temple bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    state.SkipWithError((std::string("no renderer: ") + SDL_GetError()).c_str());
  } else {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    temple::desktop::FontSet fonts;
    temple::desktop::TextMeasure measure(fonts);
    temple::desktop::FrameRenderer frames(renderer, measure);
    engine::Screen::SetSize(width, height);
    {
      LateGameScene scene;
      if (!scene.ready()) state.SkipWithError("the late-game scene did not get past its loading screen");
      engine::Screen::SetSize(width, height);
      LateGameScene::RunFor(bench::GameSeconds(1));
      frames.Draw(width, height);  // every image loaded once, as after the first frames
      bench::Spread spread;
      long calls = 0, drawn = 0;
      std::chrono::nanoseconds step{}, draw{}, present{};
      for (auto _ : state) {
        bench::CpuTimed(spread, [&] {
          const auto start = bench::ThreadCpuTime();
          engine::FrameLoop::Step(LateGameScene::kStep);
          const auto stepped = bench::ThreadCpuTime();
          frames.Draw(width, height);
          const auto listed = bench::ThreadCpuTime();
          SDL_RenderPresent(renderer);
          step += stepped - start;
          draw += listed - stepped;
          present += bench::ThreadCpuTime() - listed;
        });
        calls += frames.drawCalls();
        ++drawn;
      }
      spread.Report(state);
      const auto perFrame = [&](std::chrono::nanoseconds total) {
        return drawn ? std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(drawn) : 0;
      };
      state.counters["step_us"] = perFrame(step);
      state.counters["draw_us"] = perFrame(draw);
      state.counters["present_us"] = perFrame(present);
      state.counters["draw_calls"] = drawn ? static_cast<double>(calls) / static_cast<double>(drawn) : 0;
      state.counters["rss_kb"] = static_cast<double>(bench::ResidentMemoryKb());
      state.counters["rss_anon_kb"] = static_cast<double>(AnonymousResidentKb());
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowHostFrame)
    ->ArgName("width")
    ->Arg(540)
    ->Arg(1080)
    ->Iterations(bench::Smoke() ? 3 : 600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
