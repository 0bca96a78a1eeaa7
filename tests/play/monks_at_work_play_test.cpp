// The monks at work in the real game through temple-headless, from a seeded record: a duty
// at the bell tower, a crop on the farm and a job at the studio, each played by taps on
// the world and presses, and checked in the saved record, the toasts and the reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/temp_dir.h"
#include "tests/play/record_items.h"
#include "tests/play/reported_events.h"
#include "tests/support/file_bytes.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// One run's dumps sorted by kind; each list keeps the order in which the script made them, so
// records[0] is the first record dumped.
struct MonksRun {
  int status = -1;
  std::string err;
  std::vector<nlohmann::json> records, toasts, analytics;
};

using test_support::ReadFile;

// Plays a script from the monks' record; its dumps sorted by kind (a record is an object,
// the toasts an array of texts, the reports an array of objects).
MonksRun PlayAtWork(const std::string& script) {
  // The run gets a data folder of its own, so nothing another case has stored can reach it. The
  // second folder takes stderr as a file, which keeps it out of the JSON on stdout.
  TempDir home, scratch;
  const fs::path err = scratch.path() / "stderr.txt";
  const auto run = test_support::RunProgram(std::string(TEMPLE_HEADLESS_BIN) + " --data-dir '" + home.path().string() +
                                            "' --language 40 --seed 7 --record '" +
                                            (fs::path(PLAY_DIR) / "fixtures/monks_at_work.json").string() + "' --script '" +
                                            (fs::path(PLAY_DIR) / "scripts" / script).string() + "' 2>'" + err.string() + "'");
  MonksRun out{run.status, ReadFile(err), {}, {}, {}};
  for (const std::string& line : test_support::UnwantedLogLines(home.path())) ADD_FAILURE() << script << ": " << line;
  std::istringstream in(run.out);
  // Skipping the blanks before the peek lets the loop end after the last document's newline;
  // without it the JSON reader would be started on nothing and throw.
  while (in >> std::ws && in.peek() != EOF) {
    nlohmann::json document;
    in >> document;
    if (document.is_object()) {
      out.records.push_back(std::move(document));
    } else if (!document.empty() && document[0].is_object()) {
      out.analytics.push_back(std::move(document));
    } else {
      // An empty array says nothing about its kind and lands here, so a toast dump taken while
      // there are no toasts still counts as one.
      out.toasts.push_back(std::move(document));
    }
  }
  return out;
}

using play::Held;

// The reports of one event in the run's last analytics dump.
std::vector<std::string> Reported(const MonksRun& run, const std::string& name) {
  // With no analytics dump the search runs over an empty array, since back() may not be called on
  // an empty vector; the caller then sees an empty list.
  return play::Reported(run.analytics.empty() ? nlohmann::json::array() : run.analytics.back(), name);
}

// Searches every toast dump of the run for the text anywhere in a toast, so the toast may hold
// more than the words looked for.
bool Said(const MonksRun& run, const std::string& text) {
  for (const auto& toasts : run.toasts)
    for (const auto& toast : toasts)
      if (toast.get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

TEST(MonksAtWork, ABellTowerDutyIsPaidWithItsItemAndCollectedForCoinsAndRest) {
  const MonksRun run = PlayAtWork("duty_at_the_bell_tower.script");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.records.size(), 2u);
  const nlohmann::json& started = run.records[0];
  EXPECT_EQ(started["tower1Data"]["MonkId"], 1);
  EXPECT_EQ(started["tower1Data"]["configKey"], "2");
  EXPECT_EQ(Held(started, "20"), 0) << "the duty used its item";
  EXPECT_EQ(started["monkDatas"][1]["state"], 1);
  const nlohmann::json& collected = run.records[1];
  EXPECT_EQ(collected["tower1Data"]["IsHaveMonk"], false);
  EXPECT_EQ(collected["monkDatas"][1]["att1"], 6);
  EXPECT_EQ(collected["monkDatas"][1]["state"], 2);
  // The margin of 1.5 s leaves room for a countdown that is already running when the record is
  // dumped.
  EXPECT_NEAR(collected["monkDatas"][1]["sleepCountdown"].get<double>(), 270, 1.5);
  // Coins are kept as decimal text, so both sides are converted first. The check is a lower bound,
  // so other income between the two dumps does not break it.
  EXPECT_GE(std::stod(collected["totalCoin"].get<std::string>()) - std::stod(started["totalCoin"].get<std::string>()), 2000);
  EXPECT_TRUE(Said(run, "回去休息了"));
  const std::vector<std::string> duty = Reported(run, "duty");
  EXPECT_EQ(duty, (std::vector<std::string>{"0,0,1", "2,1,1", "4,1,1"}));
}

TEST(MonksAtWork, ACropIsSownGrownAndHarvestedIntoTheBag) {
  const MonksRun run = PlayAtWork("a_crop.script");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.records.size(), 2u);
  const nlohmann::json& field = run.records[0]["farmFieldDatas"][1];
  EXPECT_EQ(field["isDoing"], true);
  EXPECT_EQ(field["outputItemId"], "30");
  EXPECT_EQ(field["monkId"], 1);
  const nlohmann::json& after = run.records[1];
  EXPECT_EQ(after["farmFieldDatas"][1]["isDoing"], false);
  // The sum keeps stock and harvest apart: 12 in the bag beforehand and 3 from the field make 15.
  EXPECT_EQ(Held(after, "30"), 12 + 3) << "a level-1 field with stamina 5 yields 3";
  EXPECT_EQ(after["monkDatas"][1]["state"], 2);
  EXPECT_EQ(after["daily_farm"], 1);
  const std::vector<std::string> farm = Reported(run, "farmland");
  // At least four reports, of which the first two and the last are pinned; the ones between them
  // may vary.
  ASSERT_GE(farm.size(), 4u);
  EXPECT_EQ(farm[0], "1,,,,");
  EXPECT_EQ(farm[1], "2,1,1,,");
  EXPECT_EQ(farm.back(), "5,1,1,1,30");
}

TEST(MonksAtWork, AStudioJobTakesItsClayAndPaysTwiceAfterTheVideo) {
  const MonksRun run = PlayAtWork("a_studio_job.script");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.records.size(), 2u);
  const nlohmann::json& bench = run.records[0]["workbenchDatas"][1];
  EXPECT_EQ(bench["outputItemId"], "34");
  EXPECT_EQ(bench["outputNum"], 3);
  EXPECT_EQ(Held(run.records[0], "30"), 0);
  const nlohmann::json& after = run.records[1];
  // The bench was set to give 3 of item 34, and the watched video pays them twice, so the bag
  // holds 2 x 3 = 6.
  EXPECT_EQ(Held(after, "34"), 6);
  EXPECT_EQ(after["workbenchDatas"][1]["isDoing"], false);
  EXPECT_EQ(after["monkDatas"][1]["state"], 2);
  const std::vector<std::string> studio = Reported(run, "studio");
  EXPECT_EQ(studio.front(), "1,,");
  EXPECT_EQ(studio.back(), "8,1,1");
}

}  // namespace
