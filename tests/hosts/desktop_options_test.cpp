// The desktop host's command line.
#include "hosts/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device.h"

namespace temple::desktop {
namespace {

TEST(ParseOptions, ReadsEveryOption) {
  std::string error;
  const auto options = ParseOptions({"--data-dir", "/tmp/d", "--assets", "/tmp/a", "--scene", "Test", "--language", "36",
                                     "--seed", "7", "--screen", "360x640", "--screenshot", "s.png", "--after", "1.5"},
                                    error);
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

  const auto scripted = ParseOptions({"--record", "r.json", "--script", "play.script"}, error);
  ASSERT_TRUE(scripted) << error;
  EXPECT_EQ(scripted->boot.record, "r.json");
  EXPECT_EQ(scripted->script, "play.script");
}

TEST(ParseOptions, DefaultsToAPortraitWindowAndTheXdgDataFolder) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string previous = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  std::string error;
  const auto options = ParseOptions({}, error);
  if (saved)
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->boot.dataDir, "/tmp/xdg/temple");
  EXPECT_EQ(options->width, 540);
  EXPECT_EQ(options->height, 960);
  EXPECT_EQ(options->boot.language, -1);
  EXPECT_TRUE(options->screenshot.empty());
}

TEST(ParseOptions, TakesTheGamesLanguagesByTheirUsualCodes) {
  const struct {
    const char* code;
    engine::SystemLanguage language;
  } cases[] = {{"zh-Hans", engine::SystemLanguage::ChineseSimplified},
               {"zh-Hant", engine::SystemLanguage::ChineseTraditional},
               {"ja", engine::SystemLanguage::Japanese},
               {"th", engine::SystemLanguage::Thai},
               {"vi", engine::SystemLanguage::Vietnamese},
               {"40", engine::SystemLanguage::ChineseSimplified}};
  for (const auto& c : cases) {
    std::string error;
    const auto options = ParseOptions({"--language", c.code}, error);
    ASSERT_TRUE(options) << c.code << ": " << error;
    EXPECT_EQ(options->boot.language, static_cast<int>(c.language)) << c.code;
  }
}

TEST(ParseOptions, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--screen", "0x640"}, "bad value for --screen: 0x640"},
      {{"--screen", "360"}, "bad value for --screen: 360"},
      {{"--screen", "360x640x2"}, "bad value for --screen: 360x640x2"},
      {{"--language", "43"},
       "bad value for --language: 43; it takes zh-Hans, zh-Hant, ja, th, vi, or an engine language number from 0 to 42"},
      {{"--seed", "-1"}, "bad value for --seed: -1"},
      {{"--screenshot", "s.png", "--after", "-1"}, "bad value for --after: -1"},
      {{"--screenshot", "s.png", "--after", "nan"}, "bad value for --after: nan"},
      {{"--after", "1"}, "--after needs --screenshot"},
      {{"--script", "a.script", "--screenshot", "s.png"}, "give either --script or --screenshot"},
      {{"--window", "1"}, "unknown option --window"},
      {{"--data-dir"}, "missing value after --data-dir"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseOptions(c.args, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace temple::desktop
