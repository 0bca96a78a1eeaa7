// One frame of a busy map drawn by the desktop's software renderer, the path its
// screenshots take: the world draw list, every sprite and figure part textured, on a
// full-size screen and on the half-size one of the goldens. The renderer fills every
// pixel of every sprite on the CPU, so the time follows the screen's area.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/busy_map.h"
#include "engine/log.h"
#include "hosts/desktop/font_set.h"
#include "hosts/desktop/frame_renderer.h"
#include "hosts/desktop/text_measure.h"

namespace {

void BM_DesktopSoftwareFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * bench::kHeight / bench::kWidth;
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    temple::desktop::FontSet fonts;
    temple::desktop::TextMeasure measure(fonts);
    temple::desktop::FrameRenderer frames(renderer, measure);
    bench::BuildBusyMap(width);
    frames.Draw(width, height);  // every image loaded once, as after the first frame
    for (auto _ : state) frames.Draw(width, height);
    engine::World::Clear();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}
BENCHMARK(BM_DesktopSoftwareFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
