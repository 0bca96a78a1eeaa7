// A new player's first minute in the window, from an empty data folder: the whole intro
// movie through to the tutorial's first step, and the window closed at any moment of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "engine/clock.h"
#include "frame/save/save_codec.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/crypto/shipped_crypt_settings.h"
#include "tests/hosts/window_run.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

using test_support::ProgramRun;
using window_run::kLeakSuppressions;
using window_run::Quoted;
using window_run::Shell;
using window_run::Xvfb;

const std::string kWindow = "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ";

TEST(FirstRun, UnderXvfbTheWholeIntroPlaysThroughToTheTutorialsFirstStep) {
  if (!window_run::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  TempDir data;
  // The window decodes a frame of the movie for each picture it draws.
  const char* moments[] = {"5", "20", "38", "tutorial"};
  const fs::path script = data.path() / "first_run.script";
  std::ofstream(script) << "wait until panel UILoadingPanel shown within 10\n"
                        << "seconds 5\nscreenshot " << (data.path() / "5.png").string() << "\n"
                        << "seconds 15\nscreenshot " << (data.path() / "20.png").string() << "\n"
                        << "seconds 18\nscreenshot " << (data.path() / "38.png").string() << "\n"
                        << "wait until panel UIMainPanel shown and guide.key == 1 within 30\n"
                        << "screenshot " << (data.path() / "tutorial.png").string() << "\n";
  const ProgramRun run = Shell(Xvfb(600) + "env " + kWindow + kLeakSuppressions + " " + TEMPLE_DESKTOP_BIN +
                               " --data-dir " + Quoted(data.path()) + " --language 40 --screen 540x960 --script " +
                               Quoted(script));
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* moment : moments) EXPECT_TRUE(fs::exists(data.path() / (std::string(moment) + ".png"))) << moment;
}

// SDL turns SIGTERM into the quit event of the window's close button. The signal goes a
// while after the game has opened its store, which it does after SDL is up.
struct CloseMoment {
  const char* name;
  double seconds;
  int display;
};

class ClosingAFirstRun : public testing::TestWithParam<CloseMoment> {};

std::tuple<int, int, int, int, int, int> Ordered(const engine::CivilTime& t) {
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

TEST_P(ClosingAFirstRun, UnderXvfbEndsCleanlyAndKeepsTheNewestSave) {
  if (!window_run::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
  const CloseMoment& moment = GetParam();
  TempDir data;
  const std::string folder = Quoted(data.path());
  const ProgramRun run = Shell(
      Xvfb(moment.display) + "sh -c \"" + kLeakSuppressions + " " + kWindow +
      "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 " + TEMPLE_DESKTOP_BIN + " --data-dir " + folder +
      " --language 40 & game=\\$!; tries=0; "
      "while [ ! -e " + folder + "/prefs.sqlite ] && [ \\$tries -lt 2400 ]; do sleep 0.05; tries=\\$((tries + 1)); done; "
      "sleep " + std::to_string(moment.seconds) + "; echo closed at \\$(date +%s); kill -TERM \\$game; wait \\$game; "
      "echo status \\$?\"");
  EXPECT_THAT(run.out, testing::HasSubstr("status 0"));
  EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("LeakSanitizer")));
  const auto closed = run.out.find("closed at ");
  ASSERT_NE(closed, std::string::npos) << run.out;
  const std::chrono::system_clock::time_point closedAt{std::chrono::seconds(std::stoll(run.out.substr(closed + 10)))};

  const std::string stored = test_support::StoredPreference(data.path(), "myUserData1");
  ASSERT_FALSE(stored.empty()) << "no record on the disk";
  CryptSettings::Configure(ShippedCryptSettings());
  UserData record;
  ASSERT_NO_THROW(record = SaveCodec::Decode(stored, true));
  EXPECT_GE(Ordered(record.lastLeaveDate), Ordered(engine::WallClock::ToLocal(closedAt - std::chrono::seconds(1))))
      << "the record on the disk is the one saved as the window closed";
  for (const auto& entry : fs::directory_iterator(data.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.starts_with("prefs-damaged") || name.starts_with("unreadable-save")) << name;
  }
}

// From the window's opening (closed before its first frame) and the loading bar through
// the movie and its closing logo to the map and the tutorial (a sanitizer build plays
// slower, so reaches less of it in the same time).
INSTANTIATE_TEST_SUITE_P(
    Moments, ClosingAFirstRun,
    testing::Values(CloseMoment{"AsItOpens", 0, 605}, CloseMoment{"AtTheStart", 0.2, 610},
                    CloseMoment{"AsTheMovieStarts", 3, 620},
                    CloseMoment{"InTheMovie", 15, 630}, CloseMoment{"AtTheLogo", 36, 640},
                    CloseMoment{"AsTheGameLoads", 41, 650}, CloseMoment{"InTheTutorial", 55, 660}),
    [](const testing::TestParamInfo<CloseMoment>& param) { return std::string(param.param.name); });

}  // namespace
