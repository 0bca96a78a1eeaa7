// The temple never stands still: wherever the player looks (the restored map at its start
// view, every room view, the first run's map under its mist) smoke, lamplight, leaves,
// water or mist move, so that two window pictures a second apart at a fixed seed differ
// in at least one pixel in a hundred.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/desktop/surface.h"
#include "tests/engine/temp_dir.h"
#include "tests/hosts/room_views.h"
#include "tests/hosts/window_run.h"

namespace {

namespace fs = std::filesystem;

using room_views::kOnTheMap;
using room_views::View;
using temple::desktop::Surface;
using window_run::kLeakSuppressions;
using window_run::OnPath;
using window_run::Quoted;
using window_run::Shell;
using window_run::Xvfb;

// A channel moving by more than this is a change the eye sees; less is the renderer's
// rounding.
constexpr int kSeen = 12;
constexpr double kLeastMoving = 0.01;

// The share of the pixels of two same-sized pictures that differ visibly; -1 when they
// cannot be compared.
double MovingShare(const fs::path& first, const fs::path& second) {
  const Surface a(IMG_Load(first.c_str())), b(IMG_Load(second.c_str()));
  if (!a || !b) return -1;
  const Surface x(SDL_ConvertSurfaceFormat(a.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const Surface y(SDL_ConvertSurfaceFormat(b.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (x->w != y->w || x->h != y->h) return -1;
  long moving = 0;
  for (int row = 0; row < x->h; ++row) {
    const auto* p = static_cast<const Uint32*>(x->pixels) + row * (x->pitch / 4);
    const auto* q = static_cast<const Uint32*>(y->pixels) + row * (y->pitch / 4);
    for (int column = 0; column < x->w; ++column)
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((p[column] >> shift) & 0xFF) - static_cast<int>((q[column] >> shift) & 0xFF)) > kSeen) {
          ++moving;
          break;
        }
  }
  return static_cast<double>(moving) / (static_cast<double>(x->w) * x->h);
}

// The restored map at its start view, a first run's map under its mist, and every room.
std::vector<View> Views() {
  std::vector<View> views = {
      View{"map_restored", kOnTheMap, 700},
      View{"map_first_run", "wait until panel UILoadingPanel shown within 5\npress UILoadingPanel BtnClose\n", 701, false}};
  for (View& room : room_views::Rooms(702)) views.push_back(std::move(room));
  return views;
}

class Motion : public testing::TestWithParam<View> {};

TEST_P(Motion, UnderXvfbAtLeastOnePixelInAHundredChangesInASecond) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const View& view = GetParam();
  TempDir data;
  const fs::path script = data.path() / "motion.script", first = data.path() / "a.png", second = data.path() / "b.png";
  std::ofstream(script) << view.steps << "seconds 1.5\nscreenshot " << first.string() << "\nseconds 1\nscreenshot "
                        << second.string() << "\n";
  const std::string record =
      view.restored ? " --record " + Quoted(fs::path(HOSTS_FIXTURES) / "records" / "all_steps.json") : "";
  const auto run = Shell(Xvfb(view.display) + "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + kLeakSuppressions + " " +
                         TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data.path()) + " --seed 7 --language 40" +
                         " --screen 540x960" + record + " --script " + Quoted(script));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_GE(MovingShare(first, second), kLeastMoving) << "a still picture";
}

INSTANTIATE_TEST_SUITE_P(MapAndRooms, Motion, testing::ValuesIn(Views()),
                         [](const testing::TestParamInfo<View>& param) { return std::string(param.param.name); });

}  // namespace
