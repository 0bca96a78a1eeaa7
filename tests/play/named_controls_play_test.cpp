// Controls that screens name deep in their templates, tapped through the hit test and read
// as the player sees them, in the real game through temple-headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/temp_dir.h"
#include "tests/play/interface_dump.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// Plays a script from a fixture record; a run that logs a fault fails the test.
test_support::LoggedRun PlayScript(const std::string& script, const std::string& fixture) {
  TempDir home;
  const auto run = test_support::RunProgramKeepingErrors(
      std::string(TEMPLE_HEADLESS_BIN) + " --data-dir '" + home.path().string() + "' --language 40 --record '" +
      (fs::path(PLAY_DIR) / "fixtures" / fixture).string() + "' --script '" + (fs::path(PLAY_DIR) / "scripts" / script).string() +
      "'");
  EXPECT_THAT(test_support::UnwantedLogLines(home.path()), testing::IsEmpty()) << script;
  return run;
}

TEST(NamedControlsPlayTest, TheRescueWidgetsClaimBringsTheRetainerIntoRoomTwelve) {
  const auto run = PlayScript("claim_the_rescued_retainer.script", "rescue_ended.json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json record = nlohmann::json::parse(run.out);
  EXPECT_EQ(record["room12_saveCD"], -1) << "claimed once, so another rescue may be offered";
  ASSERT_GT(record["monkDatas"].size(), 11u);
  EXPECT_EQ(record["monkDatas"][11]["id"], "11");
  EXPECT_EQ(record["monkDatas"][11]["type"], 2) << "a retainer";
}

// Two frames after the begging map shows, a team's bubble and the close button both answer.
TEST(NamedControlsPlayTest, TheBeggingMapsButtonsAnswerAsSoonAsItShows) {
  for (const char* script : {"tap_a_begging_teams_bubble.script", "close_the_begging_map_at_once.script"}) {
    const auto run = PlayScript(script, "beg_trip_out.json");
    EXPECT_EQ(run.status, 0) << run.err;
  }
}

TEST(NamedControlsPlayTest, TheSowingRowsAndTheFieldsLevelUpShowTheirNumbers) {
  const auto run = PlayScript("read_the_sowing_screen.script", "monks_at_work.json");
  ASSERT_EQ(run.status, 0) << run.err;
  const play_dump::Interface ui = play_dump::Interface::Parse(run.out);
  const auto rows = ui.All("UIFarmBeginPanel", "Offset/Scroll View/Viewport/Content/Item/NumBg/Text_Num");
  ASSERT_FALSE(rows.empty()) << run.out;
  for (const play_dump::Control& row : rows) EXPECT_EQ(row.text, "2") << "the field's output, on every crop's badge";
  EXPECT_EQ(ui.One("UIFarmGrowUpPanel", "Offset/Need/Plate/Text_NeedStar").text, "50");
}

TEST(NamedControlsPlayTest, TheWorkbenchScreenHasItsTitleAndItsLevelUpItsPrice) {
  const auto run = PlayScript("read_the_workbench_screen.script", "monks_at_work.json");
  ASSERT_EQ(run.status, 0) << run.err;
  const play_dump::Interface ui = play_dump::Interface::Parse(run.out);
  EXPECT_EQ(ui.One("UIStudioWorkPanel", "Offset/Title/Text_Title").text, "一级工台");
  EXPECT_EQ(ui.One("UIWorkbenchGrowUpPanel", "Offset/Need/Plate/Text_NeedStar").text, "600");
}

}  // namespace
