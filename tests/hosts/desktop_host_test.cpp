// The desktop program itself: its answer without a display, and what its window shows,
// against a screenshot made once with the software renderer (tests/hosts/golden/).
// TEMPLE_UPDATE_GOLDEN=1 writes the golden afresh instead of comparing.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "hosts/desktop/surface.h"
#include "tests/engine/temp_dir.h"
#include "tests/hosts/room_views.h"
#include "tests/hosts/window_run.h"
#include "tests/support/program_run.h"
#include "tests/support/small_file_system.h"

namespace {

namespace fs = std::filesystem;

using test_support::ProgramRun;
using window_run::kLeakSuppressions;
using window_run::OnPath;
using window_run::Quoted;
using window_run::Shell;
using window_run::Xvfb;

using temple::desktop::Surface;

Surface LoadArgb(const fs::path& file) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Pixels whose colour differs by more than `tolerance` in some channel, which font
// hinting on another machine may move by a little.
struct Difference {
  bool sameSize = false;
  long pixels = 0, differing = 0;
};

Difference Compare(const SDL_Surface& a, const SDL_Surface& b, int tolerance) {
  Difference d;
  d.sameSize = a.w == b.w && a.h == b.h;
  if (!d.sameSize) return d;
  for (int y = 0; y < a.h; ++y) {
    const auto* pa = static_cast<const Uint32*>(a.pixels) + y * (a.pitch / 4);
    const auto* pb = static_cast<const Uint32*>(b.pixels) + y * (b.pitch / 4);
    for (int x = 0; x < a.w; ++x) {
      ++d.pixels;
      for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((pa[x] >> shift) & 0xFF), cb = static_cast<int>((pb[x] >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) {
          ++d.differing;
          break;
        }
      }
    }
  }
  return d;
}

constexpr int kTolerance = 48;
constexpr double kMostDiffering = 0.005;

// A window of the fixture assets shot after `after` game seconds and compared with its
// golden.
struct Shot {
  std::string scene = {};  // or empty for the game's own start
  int language = 40;
  std::string screen = "360x640";
  std::string golden;  // file name under tests/hosts/golden/
  std::string assets = "assets";  // folder under tests/hosts/fixtures/, or empty for the shipped assets
  float after = 0.5f;
  std::string record = {};  // a fixture record under tests/hosts/fixtures/records/, or none
};

class DesktopScreenshot : public testing::Test {
 protected:
  ProgramRun Shoot(const Shot& what, const std::string& environment, const std::string& wrapper = "") {
    const std::string assets = what.assets.empty() ? "" : " --assets " + Quoted(fs::path(HOSTS_FIXTURES) / what.assets);
    const std::string record = what.record.empty() ? "" : " --record " + Quoted(fs::path(HOSTS_FIXTURES) / "records" / what.record);
    return Shell(wrapper + "env " + environment + " " + kLeakSuppressions + " " + TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) +
                 assets + record + (what.scene.empty() ? "" : " --scene " + what.scene) + " --language " + std::to_string(what.language) +
                 " --screen " + what.screen + " --screenshot " + Quoted(shot()) + " --after " + std::to_string(what.after));
  }

  fs::path shot() const { return data_.path() / "shot.png"; }

  // A play script run in a window under Xvfb from a fixture record (a first run without
  // one) at a fixed seed, ending in a screenshot.
  ProgramRun PlayAndShoot(const fs::path& script, const fs::path& record, int language, int display) {
    const fs::path shoot = data_.path() / "shoot.script";
    std::ofstream(shoot) << "call " << script.string() << "\nscreenshot " << shot().string() << "\n";
    return Shell(Xvfb(display) + "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + kLeakSuppressions + " " +
                 TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) + " --seed 7 --language " +
                 std::to_string(language) + " --screen 540x960" + (record.empty() ? "" : " --record " + Quoted(record)) +
                 " --script " + Quoted(shoot));
  }

  // Shot in a window under Xvfb, cleanly (no warning or error logged), against its golden.
  void ExpectCleanShot(const Shot& what, int display) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    const ProgramRun run = Shoot(what, "SDL_VIDEODRIVER=x11", Xvfb(display));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[warning]")));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[error]")));
    ExpectGolden(what.golden);
  }

  void ExpectGolden(const std::string& name) {
    const fs::path golden = fs::path(HOSTS_GOLDEN) / name;
    if (const char* update = std::getenv("TEMPLE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
      fs::copy_file(shot(), golden, fs::copy_options::overwrite_existing);
      GTEST_SKIP() << "wrote " << golden;
    }
    const Surface expected = LoadArgb(golden), actual = LoadArgb(shot());
    ASSERT_TRUE(expected) << "no golden at " << golden;
    ASSERT_TRUE(actual) << "no screenshot at " << shot();
    const Difference d = Compare(*expected, *actual, kTolerance);
    const fs::path kept = fs::temp_directory_path() / ("temple-" + name);
    if (!d.sameSize || static_cast<double>(d.differing) > kMostDiffering * static_cast<double>(d.pixels))
      fs::copy_file(shot(), kept, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(d.sameSize) << expected->w << "x" << expected->h << " expected, " << actual->w << "x" << actual->h
                            << " drawn (kept at " << kept << ")";
    EXPECT_LE(static_cast<double>(d.differing), kMostDiffering * static_cast<double>(d.pixels))
        << d.differing << " of " << d.pixels << " pixels differ from the golden (the screenshot is kept at " << kept
        << ")";
  }

  TempDir data_;
};

// The panel with texts in all five languages.
const Shot kLanguagePanel{"LanguagePanel", 40, "360x640", "language_panel.png"};

TEST_F(DesktopScreenshot, UnderXvfbTheWindowShowsEveryLanguageAsGlyphs) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const ProgramRun run = Shoot(kLanguagePanel, "SDL_VIDEODRIVER=x11", Xvfb(140));
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(kLanguagePanel.golden);
}

TEST_F(DesktopScreenshot, OffscreenDrawsTheSamePicture) {
  const ProgramRun run = Shoot(kLanguagePanel, "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(kLanguagePanel.golden);
}

// A script can take the same picture at the same moment, and fails on a line it cannot run.
TEST_F(DesktopScreenshot, AScriptTakesTheSamePictureAtAnyMomentOfThePlay) {
  const fs::path script = data_.path() / "play.script";
  std::ofstream(script) << "seconds 0.5\nscreenshot " << shot().string() << "\nscreenshot shot.jpg\n";
  const ProgramRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " + kLeakSuppressions + " " +
                               TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) + " --assets " +
                               Quoted(fs::path(HOSTS_FIXTURES) / "assets") +
                               " --scene LanguagePanel --language 40 --screen 360x640 --script " + Quoted(script));
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_THAT(run.out, testing::HasSubstr("play.script:3: screenshot: expects FILE.png"));
  ExpectGolden(kLanguagePanel.golden);
}

// The capture service's picture of the screen is the window's own picture of it.
TEST_F(DesktopScreenshot, ACaptureIsTheSamePictureAsTheScreenshot) {
  const fs::path script = data_.path() / "capture.script";
  const fs::path captured = data_.path() / "captured.png";
  std::ofstream(script) << "seconds 0.5\nscreenshot " << shot().string() << "\ncapture " << captured.string() << "\n";
  const ProgramRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " + kLeakSuppressions + " " +
                               TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) + " --assets " +
                               Quoted(fs::path(HOSTS_FIXTURES) / "assets") +
                               " --scene LanguagePanel --language 40 --screen 360x640 --script " + Quoted(script));
  ASSERT_EQ(run.status, 0) << run.out;
  const Surface window = LoadArgb(shot()), capture = LoadArgb(captured);
  ASSERT_TRUE(window && capture) << run.out;
  const Difference d = Compare(*window, *capture, 0);
  ASSERT_TRUE(d.sameSize) << capture->w << "x" << capture->h;
  EXPECT_EQ(d.differing, 0);
}

// Japanese texts shown through their keys on a Japanese device: a long message wrapped
// without a line opening on "、" or a small kana, the two-line button label 取/る, and a
// dialogue line, all in Japanese glyph forms. (A fixture scene boots no game, so its setting
// asset names the game language that the start-up would set from the device.)
const Shot kJapaneseTexts{"JapaneseTexts", 22, "360x640", "japanese_texts.png"};

TEST_F(DesktopScreenshot, UnderXvfbJapaneseTextsWrapTheJapaneseWay) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const ProgramRun run = Shoot(kJapaneseTexts, "SDL_VIDEODRIVER=x11", Xvfb(230));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[error]")));
  ExpectGolden(kJapaneseTexts.golden);
}

// Vietnamese texts shown through their keys on a Vietnamese device: the long warning, a story
// event and the longest dialogue line wrapped at spaces inside their boxes, every letter with
// its marks whole, and the one-line collect label. Their fixture folder's setting asset names
// Vietnamese as the game language.
const Shot kVietnameseTexts{"VietnameseTexts", 39, "360x640", "vietnamese_texts.png", "vietnamese"};

TEST_F(DesktopScreenshot, UnderXvfbVietnameseTextsKeepTheirMarksAndBreakAtSpaces) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const ProgramRun run = Shoot(kVietnameseTexts, "SDL_VIDEODRIVER=x11", Xvfb(240));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[error]")));
  ExpectGolden(kVietnameseTexts.golden);
}

TEST_F(DesktopScreenshot, OffscreenVietnameseTextsDrawTheSamePicture) {
  const ProgramRun run = Shoot(kVietnameseTexts, "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(kVietnameseTexts.golden);
}

// Thai texts shown through their keys on a Thai device: the long recall warning, the longest
// story event and the longest dialogue line broken between words inside their boxes, every
// vowel and tone mark on its consonant with no dotted circle, the collect label read downwards
// one cluster a line, and a done label with each spelling of SARA AM drawn alike. Their fixture
// folder's setting asset names Thai as the game language.
const Shot kThaiTexts{"ThaiTexts", 36, "360x640", "thai_texts.png", "thai"};

TEST_F(DesktopScreenshot, UnderXvfbThaiTextsKeepTheirMarksAndBreakBetweenWords) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const ProgramRun run = Shoot(kThaiTexts, "SDL_VIDEODRIVER=x11", Xvfb(250));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[error]")));
  ExpectGolden(kThaiTexts.golden);
}

TEST_F(DesktopScreenshot, OffscreenThaiTextsDrawTheSamePicture) {
  const ProgramRun run = Shoot(kThaiTexts, "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(kThaiTexts.golden);
}

// The style kit's contact sheet (tools/stylekit/make_contact_sheet.sh writes its scenes):
// every kit element with sample texts in one script, each script with its own Chinese or
// Japanese glyph forms, every sprite found in the built atlases.
struct KitSheet {
  const char* language;
  int code;
  int display;
};

void PrintTo(const KitSheet& sheet, std::ostream* out) { *out << sheet.language; }

class StyleKitSheet : public DesktopScreenshot, public testing::WithParamInterface<KitSheet> {};

TEST_P(StyleKitSheet, UnderXvfbShowsEveryKitElementInItsScript) {
  const KitSheet& sheet = GetParam();
  ExpectCleanShot({std::string("StyleKit_") + sheet.language, sheet.code, "540x960",
                   std::string("style_kit_") + sheet.language + ".png"},
                  sheet.display);
}

INSTANTIATE_TEST_SUITE_P(FiveScripts, StyleKitSheet,
                         testing::Values(KitSheet{"zh-Hans", 40, 180}, KitSheet{"zh-Hant", 41, 190},
                                         KitSheet{"ja", 22, 200}, KitSheet{"th", 36, 210}, KitSheet{"vi", 39, 220}),
                         [](const testing::TestParamInfo<KitSheet>& param) {
                           std::string name = param.param.language;
                           std::erase(name, '-');
                           return name;
                         });

// The world demo (its sprites drawn by tools/world_demo/make_world_demo.py): sprites
// standing on their feet and sorted by how low they stand, three monks of one rig in
// three animations, smoke and a burst of light, the tutorial overlay's round hole, and a
// steward figure in a sliced dialogue frame, at two moments.
struct DemoMoment {
  const char* name;
  float after;
  int display;
};

class WorldDemo : public DesktopScreenshot, public testing::WithParamInterface<DemoMoment> {};

TEST_P(WorldDemo, UnderXvfbTheWorldIsDrawnUnderTheInterface) {
  const DemoMoment& moment = GetParam();
  ExpectCleanShot({.scene = "WorldDemo",
                   .screen = "540x960",
                   .golden = std::string("world_demo_") + moment.name + ".png",
                   .after = moment.after},
                  moment.display);
}

INSTANTIATE_TEST_SUITE_P(TwoMoments, WorldDemo,
                         testing::Values(DemoMoment{"1s", 1.0f, 230}, DemoMoment{"1_6s", 1.6f, 240}),
                         [](const testing::TestParamInfo<DemoMoment>& param) { return std::string("at_") + param.param.name; });

// The figures' contact sheets (written by tools/figures/make_figure_sheet.py, over the
// shipped bodies and skeletons): every figure at rest from the front and from behind,
// figures caught in each animation the game plays, and the head icons drawn from them.
struct FigureSheet {
  const char* scene;
  const char* golden;
  float after;
  int display;
};

class FigureSheets : public DesktopScreenshot, public testing::WithParamInterface<FigureSheet> {};

TEST_P(FigureSheets, UnderXvfbEveryFigureIsDrawnWholeInItsPose) {
  const FigureSheet& sheet = GetParam();
  ExpectCleanShot({.scene = sheet.scene, .screen = "1080x1920", .golden = sheet.golden, .assets = "figures",
                   .after = sheet.after},
                  sheet.display);
}

INSTANTIATE_TEST_SUITE_P(Sheets, FigureSheets,
                         testing::Values(FigureSheet{"FigureSheet", "figures_idle.png", 0.5f, 260},
                                         FigureSheet{"FigureMotion", "figures_motion.png", 1.3f, 270},
                                         FigureSheet{"FigureHeads", "figures_heads.png", 0.2f, 280}),
                         [](const testing::TestParamInfo<FigureSheet>& param) { return std::string(param.param.scene); });

// Visitors as the player sees them, played by a script from a fixture record at a fixed
// seed: the lane with its passers-by and one just invited, and the first hall where one
// visitor plays while the next sits on its cushion.
struct VisitorMoment {
  const char* name;
  const char* record;
  int display;
  const char* folder = "visitors";  // under the fixtures, and the golden's prefix
};

class Visitors : public DesktopScreenshot, public testing::WithParamInterface<VisitorMoment> {};

TEST_P(Visitors, UnderXvfbTheWindowShowsThem) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const VisitorMoment& moment = GetParam();
  const fs::path folder = fs::path(HOSTS_FIXTURES) / moment.folder;
  const ProgramRun run =
      PlayAndShoot(folder / (std::string(moment.name) + ".script"), folder / moment.record, 40, moment.display);
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(std::string(moment.folder) + "_" + moment.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(TwoPlaces, Visitors,
                         testing::Values(VisitorMoment{"street", "one_cushion.json", 280},
                                         VisitorMoment{"first_hall", "two_cushions.json", 290}),
                         [](const testing::TestParamInfo<VisitorMoment>& param) { return std::string(param.param.name); });

// The monks at work as the player sees them, from a record with every field and bench
// busy: the farm's view with its crops growing and ripe, and the studio's benches.
struct WorkMoment {
  const char* name;
  int display;
};

class MonksAtWorkViews : public DesktopScreenshot, public testing::WithParamInterface<WorkMoment> {};

TEST_P(MonksAtWorkViews, UnderXvfbTheWindowShowsThem) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const WorkMoment& moment = GetParam();
  const fs::path folder = fs::path(HOSTS_FIXTURES) / "monks";
  const fs::path script = data_.path() / "shoot.script";
  std::ofstream(script) << "call " << (folder / (std::string(moment.name) + ".script")).string() << "\nscreenshot "
                        << shot().string() << "\n";
  const ProgramRun run = Shell(Xvfb(moment.display) + "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + kLeakSuppressions +
                               " " + TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) + " --seed 7 --language 40" +
                               " --screen 540x960 --record " + Quoted(folder / "at_work.json") + " --script " + Quoted(script));
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(std::string("monks_") + moment.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(TwoRooms, MonksAtWorkViews,
                         testing::Values(WorkMoment{"farm", 340}, WorkMoment{"studio", 350}),
                         [](const testing::TestParamInfo<WorkMoment>& param) { return std::string(param.param.name); });

// Where monks work, as the player sees it: the kitchen's view with its cook and desks,
// and the begging map with its markers and clouds.
INSTANTIATE_TEST_SUITE_P(TwoViews, Visitors,
                         testing::Values(VisitorMoment{"kitchen", "kitchen.json", 410, "activities"},
                                         VisitorMoment{"beg_map", "beg_map.json", 420, "activities"}),
                         [](const testing::TestParamInfo<VisitorMoment>& param) { return std::string(param.param.name); });

// The dormitory with six monks, four sitting free and two resting: spread over its two
// rows from the middle out, every one inside the view.
INSTANTIATE_TEST_SUITE_P(TheDormitory, Visitors, testing::Values(VisitorMoment{"dormitory", "dormitory.json", 740, "monks"}),
                         [](const testing::TestParamInfo<VisitorMoment>& param) { return std::string(param.param.name); });

// Every room view as it opens on the temple restored, with what the record has bought for
// it: a floor that reads as a room, the figures inside the view, nothing over a face.
class RoomViews : public DesktopScreenshot, public testing::WithParamInterface<room_views::View> {};

TEST_P(RoomViews, UnderXvfbEachOpensOnItsWholeRoom) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const room_views::View& view = GetParam();
  const fs::path steps = data_.path() / "to_the_room.script";
  std::ofstream(steps) << view.steps << "seconds 1.5\n";
  const ProgramRun run =
      PlayAndShoot(steps, fs::path(HOSTS_FIXTURES) / "records" / "all_steps.json", 40, view.display);
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(std::string(view.name) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Thirteen, RoomViews, testing::ValuesIn(room_views::Rooms(720)),
                         [](const testing::TestParamInfo<room_views::View>& param) { return std::string(param.param.name); });

// The temple map as the game shows it: with every building restored after the tutorial,
// and on a first run, the ruined lots under both banks of mist.
struct MapMoment {
  const char* name;
  const char* record;
  int display;
  const char* steps = nullptr;  // a script to play before the picture, instead of waiting 5 s
};

class TempleMap : public DesktopScreenshot, public testing::WithParamInterface<MapMoment> {};

TEST_P(TempleMap, UnderXvfbTheWindowShowsTheTemple) {
  const MapMoment& moment = GetParam();
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  ProgramRun run;
  if (moment.steps) {
    const fs::path script = data_.path() / "shoot.script";
    std::ofstream(script) << moment.steps << "screenshot " << shot().string() << "\n";
    run = Shell(Xvfb(moment.display) + "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + kLeakSuppressions + " " +
                TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) + " --language 40 --screen 540x960 --script " +
                Quoted(script));
  } else {
    run = Shoot({.screen = "540x960", .golden = std::string("map_") + moment.name + ".png", .assets = "", .after = 5,
                 .record = moment.record},
                "SDL_VIDEODRIVER=x11", Xvfb(moment.display));
  }
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(std::string("map_") + moment.name + ".png");
}

// The start of a first run: the bar under the logo, frames of the intro movie (decoded by
// the window as it draws) and its closing name board, in Simplified Chinese, Thai,
// Traditional Chinese (whose board, plaque and seal write 禪 and 鐘), and Vietnamese, whose
// plaque and seal, as Thai's, are in the language's own script.
struct LoadingMoment {
  const char* name;
  int language;
  const char* steps;
  int display;
};

class LoadingScreens : public DesktopScreenshot, public testing::WithParamInterface<LoadingMoment> {};

TEST_P(LoadingScreens, UnderXvfbTheWindowShowsThem) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const LoadingMoment& moment = GetParam();
  const fs::path script = data_.path() / "shoot.script";
  std::ofstream(script) << moment.steps << "screenshot " << shot().string() << "\n";
  const ProgramRun run = Shell(Xvfb(moment.display) + "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + kLeakSuppressions +
                               " " + TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data_.path()) + " --seed 7 --language " +
                               std::to_string(moment.language) + " --screen 540x960 --script " + Quoted(script));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[error]")));
  ExpectGolden(std::string("loading_") + moment.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(
    FirstRun, LoadingScreens,
    testing::Values(LoadingMoment{"bar", 40, "wait until panel UILoadingBeforePanel open within 5\nseconds 1.2\n", 410},
                    LoadingMoment{"intro", 40, "wait until panel UILoadingPanel shown within 5\nseconds 20\n", 420},
                    LoadingMoment{"logo", 40, "wait until panel UILoadingPanel shown within 5\nseconds 37.5\n", 430},
                    LoadingMoment{"logo_th", 36, "wait until panel UILoadingPanel shown within 5\nseconds 37.5\n", 440},
                    LoadingMoment{"logo_tw", 41, "wait until panel UILoadingPanel shown within 5\nseconds 37.5\n", 445},
                    LoadingMoment{"logo_vi", 39, "wait until panel UILoadingPanel shown within 5\nseconds 37.5\n", 446}),
    [](const testing::TestParamInfo<LoadingMoment>& param) { return std::string(param.param.name); });

// The tutorial's pointers at a target in play, from a first run: step 5's at the street
// where the passer-by walks, step 18's under the dropped coin, clear of its visitor.
struct TutorialMoment {
  const char* name;
  int display;
};

class TutorialPointers : public DesktopScreenshot, public testing::WithParamInterface<TutorialMoment> {};

TEST_P(TutorialPointers, UnderXvfbTheWindowShowsThePointerBesideItsTarget) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const TutorialMoment& moment = GetParam();
  const ProgramRun run =
      PlayAndShoot(fs::path(HOSTS_FIXTURES) / "tutorial" / (std::string(moment.name) + ".script"), {}, 40, moment.display);
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(std::string("tutorial_") + moment.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(StepsFiveAndEighteen, TutorialPointers,
                         testing::Values(TutorialMoment{"street", 460}, TutorialMoment{"first_coin", 465}),
                         [](const testing::TestParamInfo<TutorialMoment>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(TwoTemples, TempleMap,
                         testing::Values(MapMoment{"restored", "all_steps.json", 320},
                                         // A first run's intro covers the map: skip it, and look before the home screens come.
                                         MapMoment{"first_run", "", 330,
                                                   "wait until panel UILoadingPanel shown within 5\n"
                                                   "press UILoadingPanel BtnClose\nseconds 0.1\n"}),
                         [](const testing::TestParamInfo<MapMoment>& param) { return std::string(param.param.name); });

// The first guest room while a piece is being placed (the table dragged over the foot of
// the bed, its footprint in red and green under the placement bar, nothing else of the
// board on the floor) and as a player sees it in play (a guest asleep on the bed, the
// floor bare of the board's numbers and arrows).
struct GuestRoomMoment {
  const char* name;
  const char* script;
  int display;
  const char* golden;
};

class GuestRoom : public DesktopScreenshot, public testing::WithParamInterface<GuestRoomMoment> {};

TEST_P(GuestRoom, UnderXvfbTheFirstGuestRoomShowsIt) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const GuestRoomMoment& moment = GetParam();
  const fs::path folder = fs::path(HOSTS_FIXTURES) / "guest_room";
  const ProgramRun run = PlayAndShoot(folder / moment.script, folder / "guest_room_one.json", 40, moment.display);
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectGolden(moment.golden);
}

INSTANTIATE_TEST_SUITE_P(
    EditAndSleep, GuestRoom,
    testing::Values(GuestRoomMoment{"edit_bar", "edit_the_room.script", 370, "guest_room_edit.png"},
                    GuestRoomMoment{"guest_asleep", "a_guest_sleeps.script", 375, "guest_room_sleeping.png"}),
    [](const testing::TestParamInfo<GuestRoomMoment>& param) { return std::string(param.param.name); });

// The screens a player spends most time on, in both Chinese scripts, played from a record
// whose tutorial is over: the main screen over the temple, the first hall's equipment shop
// and the expansion's list of unlock steps.
struct ScreenMoment {
  const char* screen;
  int language;
  int display;
  const char* record = "tests/play/fixtures/shop_second_cushion.json";  // under the source tree
};

class Screens : public DesktopScreenshot, public testing::WithParamInterface<ScreenMoment> {};

std::string ScreenMomentName(const testing::TestParamInfo<ScreenMoment>& param) {
  return std::string(param.param.screen) + "_" + std::to_string(param.param.language);
}

TEST_P(Screens, UnderXvfbTheWindowShowsThemWhole) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const ScreenMoment& moment = GetParam();
  const ProgramRun run = PlayAndShoot(fs::path(HOSTS_FIXTURES) / "screens" / (std::string(moment.screen) + ".script"),
                                      fs::path(TEMPLE_SOURCE_DIR) / moment.record, moment.language, moment.display);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("is not in atlas"))) << "every icon is drawn";
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("showing a placeholder")));
  ExpectGolden(std::string("screens_") + moment.screen + "_" + std::to_string(moment.language) + ".png");
}

INSTANTIATE_TEST_SUITE_P(ThreeScreensTwoScripts, Screens,
                         testing::Values(ScreenMoment{"main", 40, 400}, ScreenMoment{"main", 41, 410},
                                         ScreenMoment{"shop", 40, 420}, ScreenMoment{"shop", 41, 430},
                                         ScreenMoment{"expansion", 40, 440}, ScreenMoment{"expansion", 41, 450}),
                         ScreenMomentName);

// The screens whose texts ran out of their plates in Thai, Vietnamese and Japanese, with
// the longest texts of each script set to fit: the shop, the monk roster, the task screen,
// a visitor's task, the reward popup, the offline popup and the settings.
std::vector<ScreenMoment> InThreeScripts() {
  const char* roster = "tests/hosts/fixtures/monks/at_work.json";
  const char* visitors = "tests/hosts/fixtures/screens/visitor_task.json";
  std::vector<ScreenMoment> moments;
  int display = 500;
  for (const int language : {36, 39, 22})
    for (const ScreenMoment& screen : {ScreenMoment{"shop", 0, 0}, ScreenMoment{"roster", 0, 0, roster},
                                       ScreenMoment{"tasks", 0, 0}, ScreenMoment{"visitor_task", 0, 0, visitors},
                                       ScreenMoment{"reward", 0, 0}, ScreenMoment{"offline", 0, 0},
                                       ScreenMoment{"settings", 0, 0}})
      moments.push_back({screen.screen, language, display++, screen.record});
  return moments;
}

INSTANTIATE_TEST_SUITE_P(SevenScreensThreeScripts, Screens, testing::ValuesIn(InThreeScripts()),
                         ScreenMomentName);

// A story visitor's dialogue in all five scripts (the speaker whole on the top edge of a box
// for two lines, the arrow asking for a tap once the line is typed), and the offline popup
// with the time away in the two Chinese scripts beside the three above.
std::vector<ScreenMoment> StoryAndOffline() {
  const char* story = "tests/hosts/fixtures/screens/story.json";
  std::vector<ScreenMoment> moments;
  int display = 600;
  for (const int language : {22, 36, 39, 40, 41}) moments.push_back({"story", language, display++, story});
  for (const int language : {40, 41}) moments.push_back({"offline", language, display++});
  return moments;
}

INSTANTIATE_TEST_SUITE_P(StoryFiveScriptsOfflineTwo, Screens, testing::ValuesIn(StoryAndOffline()), ScreenMomentName);

// A level for sale in the shop, its buy button the coin and the price, in Simplified
// Chinese and in Thai.
INSTANTIATE_TEST_SUITE_P(EquipmentForSale, Screens,
                         testing::Values(ScreenMoment{"equipment_info", 40, 694}, ScreenMoment{"equipment_info", 36, 695}),
                         ScreenMomentName);

// A new monk's welcome, over its rays with the purchase's toast below him, in Simplified
// Chinese and in Thai.
INSTANTIATE_TEST_SUITE_P(NewMonk, Screens,
                         testing::Values(ScreenMoment{"monk_new", 40, 696, "tests/play/fixtures/shop_second_bed.json"},
                                         ScreenMoment{"monk_new", 36, 697, "tests/play/fixtures/shop_second_bed.json"}),
                         ScreenMomentName);

// SDL turns SIGTERM into the same quit event as the window's close button, once it is up:
// the signal goes only when the game has opened its store in the data folder, which it
// does after SDL, however slow the start. Either renderer closes without a leak report
// in the sanitizer build: the software one, and the display's own (Mesa under Xvfb),
// whose driver is unloaded as the renderer closes.
TEST(DesktopHost, UnderXvfbPlaysUntilTheWindowIsClosed) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  int display = 160;
  for (const char* renderer : {"SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0", ""}) {
    SCOPED_TRACE(*renderer ? "the software renderer" : "the display's renderer");
    TempDir data;
    const std::string folder = data.path().string();
    const ProgramRun run = Shell(Xvfb(display++) + "sh -c '" + kLeakSuppressions +
                                 " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + renderer + " " +
                                 std::string(TEMPLE_DESKTOP_BIN) + " --data-dir " + folder +
                                 " --assets " + (fs::path(HOSTS_FIXTURES) / "assets").string() +
                                 " --scene LanguagePanel & game=$!; tries=0; "
                                 "while [ -z \"$(ls -A " + folder + ")\" ] && [ $tries -lt 2400 ]; do "
                                 "sleep 0.05; tries=$((tries + 1)); done; sleep 1; kill -TERM $game; wait $game; "
                                 "echo status $?'");
    EXPECT_THAT(run.out, testing::HasSubstr("status 0"));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[error]")));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("LeakSanitizer")));
  }
}

TEST(DesktopHost, WithoutADisplayNamesTheHeadlessCommand) {
  struct Case {
    const char* environment;
    const char* says;
  } cases[] = {
      {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display here"},
      // SDL would fall back to drawing off screen, which nobody sees.
      {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:7919", "no display could be reached (DISPLAY is :7919)"},
  };
  for (const Case& c : cases) {
    TempDir data;
    const ProgramRun run = Shell("env " + std::string(c.environment) + " " + kLeakSuppressions +
                                 " SDL_AUDIODRIVER=dummy " + TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data.path()));
    EXPECT_EQ(run.status, 2) << c.environment;
    EXPECT_EQ(run.out.rfind("temple: " + std::string(c.says), 0), 0u) << "the first line says what is wrong\n" << run.out;
    // By the path it is built at, beside the window's program.
    EXPECT_THAT(run.out, testing::HasSubstr(std::string(TEMPLE_HEADLESS_BIN) + " --data-dir \"" + data.path().string() + "\""));
  }
}

// A store that turns read-only under the window's game: the progress cannot be saved,
// which the window tells as a toast and its exit status reports, as the headless host's.
TEST(DesktopHost, SavesThatFailEndTheRunWithStatus3) {
  test_support::SmallFileSystem disk(1 << 20);
  if (!disk.available()) GTEST_SKIP() << "no file system of the test's own can be mounted here";
  const fs::path data = disk.path() / "data";
  const TempDir outside;
  const fs::path first = outside.path() / "first.script", play = outside.path() / "play.script";
  std::ofstream(first) << "seconds 1\nquit\n";
  std::string lines = "seconds 1\n";
  for (int i = 0; i < 10; ++i) lines += "focus off\nfocus on\n";
  std::ofstream(play) << lines << "quit\n";
  const std::string start = " --data-dir " + Quoted(data) + " --language 40 --script ";
  ASSERT_EQ(Shell(std::string(TEMPLE_HEADLESS_BIN) + start + Quoted(first) + " --record " +
                  Quoted(fs::path(HOSTS_FIXTURES) / "records" / "all_steps.json"))
                .status,
            0);
  ASSERT_TRUE(disk.SetReadOnly(true));
  const ProgramRun run = Shell("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + kLeakSuppressions + " " +
                               TEMPLE_DESKTOP_BIN + start + Quoted(play));
  EXPECT_EQ(run.status, 3) << run.out;
  ASSERT_TRUE(disk.SetReadOnly(false));
}

// What the README says of both hosts' command lines holds for each: the same words after
// the host's name, and exit status 2 before any window opens.
TEST(HostCommandLines, BothHostsRefuseBadOptionsAndFixturesAlikeWithStatus2) {
  TempDir data;
  const std::string folder = Quoted(data.path());
  const fs::path broken = data.path() / "broken.json", misspelt = data.path() / "misspelt.json", afile = data.path() / "afile";
  std::ofstream(broken) << "{\n  \"star\": 3,\n}\n";
  std::ofstream(misspelt) << "{\"isShowFastTask\": true, \"stars\": 5}\n";
  std::ofstream(afile) << "x";
  const struct {
    std::string args, says;
  } cases[] = {
      {"--data-dir " + folder + " --screen 0x640", "bad value for --screen: 0x640"},
      {"--data-dir " + folder + " --bogus", "unknown option --bogus"},
      {"--data-dir " + folder + " --screen 360x640 --bogus", "unknown option --bogus"},
      {"--data-dir " + folder + " --language xx", "bad value for --language: xx; it takes zh-Hans"},
      {"--data-dir", "missing value after --data-dir"},
      {"--data-dir " + Quoted(afile), "is a file, not a folder"},
      {"--data-dir " + folder + " --record " + Quoted(broken) + " --script " + Quoted(afile), "broken.json:3:1: syntax error"},
      {"--data-dir " + folder + " --record " + Quoted(misspelt) + " --script " + Quoted(afile),
       "misspelt.json: the record has no field \"stars\""},
  };
  for (const auto& c : cases)
    for (const char* host : {TEMPLE_DESKTOP_BIN, TEMPLE_HEADLESS_BIN}) {
      SCOPED_TRACE(std::string(host) + " " + c.args);
      // A display is there to be had, so that only the command line can stop the run.
      const ProgramRun run =
          Shell("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + kLeakSuppressions + " " + host + " " + c.args);
      EXPECT_EQ(run.status, 2) << run.out;
      EXPECT_THAT(run.out, testing::HasSubstr(c.says));
      EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("cannot open a window")));
    }
  // Refused before any window, the fixtures' faults still reach the data folder's log.
  std::ifstream log(data.path() / "temple.log");
  const std::string logged{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  EXPECT_THAT(logged, testing::HasSubstr("broken.json:3:1: syntax error"));
  EXPECT_THAT(logged, testing::HasSubstr("the record has no field \"stars\""));
  const ProgramRun usage = Shell(std::string(TEMPLE_DESKTOP_BIN) + " --screen 0x640");
  EXPECT_THAT(usage.out, testing::HasSubstr("usage: temple [--data-dir DIR]"));
  const ProgramRun headlessOnly = Shell(std::string(TEMPLE_DESKTOP_BIN) + " --seconds 1");
  EXPECT_EQ(headlessOnly.status, 2);
  EXPECT_THAT(headlessOnly.out, testing::HasSubstr("unknown option --seconds"));
  EXPECT_THAT(Shell(std::string(TEMPLE_HEADLESS_BIN) + " --data-dir " + folder + " --fullscreen").out,
              testing::HasSubstr("unknown option --fullscreen"));
}

}  // namespace
