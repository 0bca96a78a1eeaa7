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
#include <ostream>
#include <string>

#include "hosts/desktop/surface.h"
#include "tests/engine/temp_dir.h"
#include "tests/hosts/window_run.h"

namespace {

namespace fs = std::filesystem;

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

constexpr const char* kOnTheMap =
    "wait until scene GameScene and record.level >= 1 within 5\nwait until panel UIMainPanel shown within 5\n";
// The camera's drags that bring an area under the finger: west, east, and north.
constexpr const char* kWest = "drag 100 960 1000 960 10\n";
constexpr const char* kEast = "drag 1000 960 100 960 10\n";
constexpr const char* kNorth =
    "drag 540 500 540 1500 10\ndrag 540 500 540 1500 10\ndrag 540 500 540 1500 10\ndrag 540 500 540 1500 10\n";

struct View {
  const char* name;
  std::string steps;  // from the start to the view, which then settles for 1.5 s
  int display;
  bool restored = true;  // from the record with every area won back, else a first run
};

std::string Enter(const std::string& camera, const std::string& area, const char* panel = "UIRoomOnePanel") {
  return kOnTheMap + camera + "tap world Game/GameMap/Environment/Areas/" + area + "\nwait until panel " + panel +
         " shown within 3\n";
}

void PrintTo(const View& view, std::ostream* out) { *out << view.name; }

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

INSTANTIATE_TEST_SUITE_P(
    MapAndRooms, Motion,
    testing::Values(
        View{"map_restored", kOnTheMap, 700},
        View{"map_first_run", "wait until panel UILoadingPanel shown within 5\npress UILoadingPanel BtnClose\n", 701,
             false},
        View{"room1_first_hall", Enter("", "Step1"), 702}, View{"room2_guest_room_one", Enter("", "Step3"), 703},
        View{"room3_guest_room_two", Enter(kEast, "Step6"), 704}, View{"room4_dormitory", Enter(kWest, "Step2"), 705},
        View{"room5_main_hall", Enter("", "Step9"), 706}, View{"room6_farm", Enter(kEast, "Step4", "UIFarmPanel"), 707},
        View{"room7_kitchen", Enter(kWest, "Step10"), 708},
        View{"room8_studio", Enter(kEast, "Step12", "UIStudioPanel"), 709},
        View{"room9_patriarch_hall", Enter(kWest, "Step11/roomzushi"), 710},
        View{"room10_begging_map", std::string(kOnTheMap) + "press UIMainPanel BtnBeg\nwait until panel UIBegPanel shown within 3\n", 711},
        View{"room11_sangharama_hall", Enter(kEast, "Step13/roomjala"), 712},
        View{"room12_side_courtyard", Enter(std::string(kNorth) + kWest, "Step15/room15BC"), 713},
        View{"room13_sutra_library", Enter(kNorth, "Step16/room16BC"), 714}),
    [](const testing::TestParamInfo<View>& param) { return std::string(param.param.name); });

}  // namespace
