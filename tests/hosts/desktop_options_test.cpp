// Both hosts' command line, read by one parser, and the window's size when none is given.
#include "hosts/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/device.h"
#include "tests/engine/temp_dir.h"

namespace temple {
namespace {

using desktop::FittedWindow;
using desktop::KeptAspect;
using desktop::kPortraitAspect;
using desktop::WindowSize;

// Each host gets its own argument list because the hosts accept different options: --fullscreen is
// refused by the headless host and --seconds by the window. The two calls between them also show
// which field of the result each option fills.
TEST(HostOptions, ReadsEveryOption) {
  TempDir dir;
  const std::string script = (dir.path() / "play.script").string();
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // second call names it. It has to be readable, since the parser refuses a script it cannot read.
  std::ofstream(script) << "frames 1\n";
  std::string error;
  const auto options = ParseHostOptions(Host::Window,
                                        {"--data-dir", "/tmp/d", "--assets", "/tmp/a", "--scene", "Test", "--language", "36", "--seed",
                                         "7", "--screen", "360x640", "--screenshot", "s.png", "--after", "1.5", "--fullscreen"},
                                        error);
  // An assertion rather than an expectation: a refused command line gives an empty result, and the
  // lines below dereference it.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->boot.dataDir, "/tmp/d");
  EXPECT_EQ(options->boot.assetsDir, "/tmp/a");
  EXPECT_EQ(options->boot.firstScene, "Test");
  EXPECT_EQ(options->boot.language, 36);
  EXPECT_EQ(options->boot.seed, 7u);
  EXPECT_EQ(options->width, 360);
  EXPECT_EQ(options->height, 640);
  EXPECT_EQ(options->screenshot, "s.png");
  EXPECT_FLOAT_EQ(options->after, 1.5f);
  EXPECT_TRUE(options->fullscreen);

  // --script stands in for --seconds here; a headless run needs one of the two, as well as
  // --data-dir.
  const auto headless = ParseHostOptions(
      Host::Headless, {"--data-dir", "/tmp/d", "--record", "r.json", "--step", "0.5", "--screen", "720x1280", "--script", script}, error);
  ASSERT_TRUE(headless) << error;
  EXPECT_EQ(headless->boot.record, "r.json");
  EXPECT_EQ(headless->script, script);
  EXPECT_FLOAT_EQ(headless->step, 0.5f);
  EXPECT_EQ(headless->width, 720);
  // No --seed was passed, so this is the headless default of 1.
  EXPECT_EQ(headless->boot.seed, 1u) << "a headless run repeats itself";
}

TEST(HostOptions, TheWindowDefaultsToTheXdgDataFolderAWindowFittedToTheDisplayAndANewDraw) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The value is copied before setenv runs, because changing the variable may invalidate the
  // pointer getenv returned. After this, the pointer only tells whether the variable was set at
  // all.
  const std::string previous = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  std::string error;
  const auto options = ParseHostOptions(Host::Window, {}, error);
  const auto scripted = ParseHostOptions(Host::Window, {"--screenshot", "s.png"}, error);
  // The environment is put back before the first assertion, since a failing ASSERT leaves the test
  // at once and later tests in the process would inherit /tmp/xdg. A variable that was unset is
  // removed again, not set to an empty string.
  if (saved)
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->boot.dataDir, "/tmp/xdg/temple");
  EXPECT_FALSE(options->width) << "fitted to the display";
  // -1 means no language was given; 0 could not say so, as engine language numbers run from 0 to
  // 42.
  EXPECT_EQ(options->boot.language, -1);
  EXPECT_FALSE(options->fullscreen);
  EXPECT_NE(options->boot.seed, 1u) << "seeded from the clock";
  ASSERT_TRUE(scripted) << error;
  EXPECT_EQ(scripted->boot.seed, 1u) << "a screenshot repeats itself";
}

TEST(HostOptions, TakesTheGamesLanguagesByTheirUsualCodes) {
  const struct {
    const char* code;
    engine::SystemLanguage language;
  } cases[] = {{"zh-Hans", engine::SystemLanguage::ChineseSimplified},
               {"zh-Hant", engine::SystemLanguage::ChineseTraditional},
               {"ja", engine::SystemLanguage::Japanese},
               {"th", engine::SystemLanguage::Thai},
               {"vi", engine::SystemLanguage::Vietnamese},
               {"40", engine::SystemLanguage::ChineseSimplified}};
  // The last case passes a number instead of a code: "40" must give the same language as
  // "zh-Hans".
  for (const auto& c : cases) {
    std::string error;
    const auto options = ParseHostOptions(Host::Window, {"--language", c.code}, error);
    ASSERT_TRUE(options) << c.code << ": " << error;
    EXPECT_EQ(options->boot.language, static_cast<int>(c.language)) << c.code;
  }
}

// The same fault is told in the same words by either host.
TEST(HostOptions, BothHostsRefuseWhatTheyCannotUseInTheSameWords) {
  // The plain file serves twice: as a --data-dir that is not a folder, and further down as a
  // readable script, so that giving both --script and --screenshot is the only fault in that case.
  TempDir dir;
  const std::string file = (dir.path() / "afile").string();
  std::ofstream(file) << "x";
  const std::string longWord = "--" + std::string(300, 'x');
  // Most of these cases leave out --data-dir, which the headless host requires. They still expect
  // the message about the option itself, so a bad option must be reported before a missing one.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } shared[] = {
      {{"--screen", "0x640"}, "bad value for --screen: 0x640"},
      {{"--screen", "360"}, "bad value for --screen: 360"},
      {{"--screen", "360x640x2"}, "bad value for --screen: 360x640x2"},
      {{"--language", "43"},
       "bad value for --language: 43; it takes zh-Hans, zh-Hant, ja, th, vi, or an engine language number from 0 to 42"},
      {{"--seed", "-1"}, "bad value for --seed: -1"},
      {{"--window", "1"}, "unknown option --window"},
      {{"--data-dir", "/tmp/d", "--screen", "360x640", "--bogus"}, "unknown option --bogus"},
      {{longWord}, "unknown option --xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
      {{"--data-dir"}, "missing value after --data-dir"},
      {{"--data-dir", file}, "bad value for --data-dir: "},
      {{"--data-dir", "/tmp/d", "--script", dir.path().string()}, "cannot read script "},
  };
  for (const Host host : {Host::Window, Host::Headless})
    for (const Case& c : shared) {
      std::string error;
      EXPECT_FALSE(ParseHostOptions(host, c.args, error)) << c.error;
      // rfind with position 0 matches only at the start, so this is a prefix test. The --data-dir
      // and --script messages go on with a temporary path that differs from run to run.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << HostName(host) << ": " << error;
    }
  // Faults that depend on the host, compared below as whole messages. In the last case the default
  // step is 1/60 s, so 4e7 seconds would take 2.4e9 frames, more than an int holds.
  const struct {
    Host host;
    std::vector<std::string> args;
    const char* error;
  } own[] = {
      {Host::Window, {"--screenshot", "s.png", "--after", "-1"}, "bad value for --after: -1"},
      {Host::Window, {"--screenshot", "s.png", "--after", "nan"}, "bad value for --after: nan"},
      {Host::Window, {"--after", "1"}, "--after needs --screenshot"},
      {Host::Window, {"--script", file, "--screenshot", "s.png"}, "give either --script or --screenshot"},
      {Host::Window, {"--seconds", "1"}, "unknown option --seconds"},
      {Host::Headless, {"--fullscreen"}, "unknown option --fullscreen"},
      {Host::Headless, {"--seconds", "1"}, "--data-dir is required"},
      {Host::Headless, {"--data-dir", "/tmp/d"}, "give either --script or --seconds"},
      {Host::Headless, {"--data-dir", "/tmp/d", "--seconds", "inf"}, "bad value for --seconds: inf"},
      {Host::Headless, {"--data-dir", "/tmp/d", "--seconds", "4e7"},
       "--seconds 4e+07 would run more than 2147483647 frames at a step of 0.0166667 s"},
  };
  for (const auto& c : own) {
    std::string error;
    EXPECT_FALSE(ParseHostOptions(c.host, c.args, error)) << c.error;
    EXPECT_EQ(error, c.error) << HostName(c.host);
  }
}

TEST(WindowSize, FitsTheDisplayInPortraitAndKeepsItsShapeWhenDragged) {
  const struct {
    WindowSize usable, fitted;
  } displays[] = {
      {{1366, 768}, {389, 691}},    // the laptop screen that cut the fixed window off
      {{1920, 1080}, {547, 972}},   // a common monitor
      {{1080, 1920}, {972, 1728}},  // a monitor turned on its side
      {{400, 1920}, {360, 640}},    // too narrow for 90 % of its height
  };
  // The fitted height is 90 % of the usable height unless the width is the tighter limit. For
  // 1366x768, 0.9 * 768 gives 691, and 691 * 9 / 16 rounds to 389. For 400x1920 the width decides:
  // 0.9 * 400 = 360, hence a height of 640.
  for (const auto& d : displays) {
    const WindowSize got = FittedWindow(d.usable, kPortraitAspect);
    EXPECT_EQ(got.width, d.fitted.width) << d.usable.width << "x" << d.usable.height;
    EXPECT_EQ(got.height, d.fitted.height) << d.usable.width << "x" << d.usable.height;
    EXPECT_LE(got.height, d.usable.height);
  }
  // The height grew by 240 and the width by only 20, so the height is kept and the width follows:
  // 1200 * 9 / 16 = 675.
  const WindowSize taller = KeptAspect({540, 960}, {560, 1200}, kPortraitAspect);
  EXPECT_EQ(taller.width, 675);
  EXPECT_EQ(taller.height, 1200);
  // The reverse case: the width grew by 180 against 20, so it is kept and the height becomes 720 *
  // 16 / 9 = 1280.
  const WindowSize wider = KeptAspect({540, 960}, {720, 980}, kPortraitAspect);
  EXPECT_EQ(wider.width, 720);
  EXPECT_EQ(wider.height, 1280);
}

}  // namespace
}  // namespace temple
