// Rules the game keeps in play, through temple-headless from small fixtures and real taps:
// a strong team still packs before its trip, a new spot's reveal zooms the begging map,
// the towers' tops are the towers', an emptied task list starts again, and a passer-by
// out of sight is brought into view to be tapped. Each script says with `expect` what the
// player must see where it happens; the test reads the dumps the script names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/temp_dir.h"
#include "tests/play/labelled_dumps.h"
#include "tests/play/reported_events.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

struct Played {
  int status = -1;
  std::string err;
  std::map<std::string, nlohmann::json> dumps;
};

Played Play(const std::string& fixture, const fs::path& script) {
  TempDir home;
  const auto run = test_support::RunProgramKeepingErrors(
      std::string(TEMPLE_HEADLESS_BIN) + " --data-dir '" + home.path().string() + "' --language 40 --seed 7 --record '" +
      (fs::path(PLAY_DIR) / "fixtures" / fixture).string() + "' --script '" + script.string() + "'");
  return {run.status, run.err, play::LabelledDumps(run.out)};
}

Played Play(const std::string& fixture, const char* script) {
  return Play(fixture, fs::path(PLAY_DIR) / "scripts" / script);
}

using play::Reported;

constexpr const char* kBeggingCamera = "Game/GameMap/Cameras/Room10Rig/Room10Camera";
constexpr const char* kMapCamera = "Game/GameMap/Cameras/MapRig/MapCamera";

TEST(RulesInPlay, AStrongTeamPacksBeforeItSetsOutAndAClosedPreparationSendsNobody) {
  const Played run = Play("beg_strong_team.json", "pack_for_a_strong_team.script");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(Reported(run.dumps.at("closed"), "beg"), testing::ElementsAre("1,2", "2,2", "3,2", "8,101"))
      << "both preparations opened, nothing set out";
  EXPECT_THAT(Reported(run.dumps.at("set_out"), "beg"), testing::ElementsAre("1,2", "2,2", "3,2", "8,101", "1,2", "2,2", "3,2", "4,2"));
}

TEST(RulesInPlay, ANewSpotsRevealZoomsTheBeggingMapAsFarAsItsControlLets) {
  const Played run = Play("beg_new_spot.json", "reveal_a_new_spot.script");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.dumps.at("revealed")[kBeggingCamera]["size"], 6.5) << "asked for 10, kept within 5 to 6.5";
  // The glide, half a second, then the lift of the cloud, 0.6 s more, then the toast.
  const double waited = run.dumps.at("told")["time"].get<double>() - run.dumps.at("opened")["time"].get<double>();
  EXPECT_GE(waited, 1.5);
  EXPECT_LT(waited, 2.0);
}

TEST(RulesInPlay, TheTowersTopsAreTheTowersAndTheWorldDumpShowsLabelsAndCopies) {
  const Played run = Play("towers_open.json", "tap_the_towers_tops.script");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(Reported(run.dumps.at("tapped"), "duty"), testing::ElementsAre("0,0,1", "0,0,2")) << "the bell tower, then the drum tower";
  const nlohmann::json& world = run.dumps.at("map");
  EXPECT_EQ(world["Game/GameMap/Environment/Areas/Step2/Count"]["text"], "3/3") << "the dormitory's free and total monks";
  const char* tile = "Game/GameMap/Rooms/Room2/Board/GameTile";
  ASSERT_TRUE(world.contains(tile));
  ASSERT_TRUE(world.contains(std::string(tile) + "[2]")) << "a board's tiles share their template's name";
  EXPECT_NE(world[tile]["position"], world[std::string(tile) + "[2]"]["position"]);
}

TEST(RulesInPlay, AnEmptiedTaskListStartsAgainFromEveryRootTask) {
  const Played run = Play("every_task_claimed.json", "rebuild_an_empty_task_list.script");
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(RulesInPlay, APasserByOutOfSightIsBroughtIntoViewAndInvited) {
  const Played run = Play("temple_open.json", "invite_a_passer_by_out_of_sight.script");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_LT(run.dumps.at("brought")[kMapCamera]["position"][1].get<double>(), 2.5) << "down from the start view";
}

class ScriptChecks : public testing::Test {
 protected:
  fs::path Write(const std::string& lines) {
    const fs::path script = scratch.path() / "check.script";
    std::ofstream(script) << "wait until scene GameScene and record.level >= 1 within 5\n" << lines;
    return script;
  }
  TempDir scratch;
};

TEST_F(ScriptChecks, AnExpectHoldsOrStopsTheRunAtItsLineWithoutWaiting) {
  const struct {
    const char* lines;
    int status;
    const char* says;
  } cases[] = {
      {"expect record.star == 120 and not panel UISettingPanel open\n", 0, ""},
      {"dump clock as before\nexpect record.star == 1\ndump clock as after\n", 1,
       "check.script:3: expect: \"record.star == 1\" does not hold (record.star is 120)"},
      {"expect\n", 1, "check.script:2: expect: expects a condition"},
      {"expect panel UIMainPanel sideways\n", 1, "check.script:2: expect: expects 'panel NAME shown|hidden|open|closed'"},
      {"expect object Game/GameMap/Rooms/Room2/Board/GameTile[99999] exists\n", 1,
       "(Game/GameMap/Rooms/Room2/Board/GameTile[99999] is not there)"},
  };
  for (const auto& c : cases) {
    const Played run = Play("temple_open.json", Write(c.lines));
    EXPECT_EQ(run.status, c.status) << c.lines << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(run.dumps.contains("after")) << "nothing after the failed line runs";
  }
}

TEST_F(ScriptChecks, LabelledDumpsCarryTheirNameAndTheClockCountsEveryFrame) {
  const Played run = Play("temple_open.json", Write("dump clock as first\ntap 540 960\nframes 10\ndump clock as later\n"
                                                    "dump ui as screen\ndump toasts as toasts\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.dumps.at("later")["frameCount"].get<long>() - run.dumps.at("first")["frameCount"].get<long>(), 12)
      << "the tap's two frames and the ten";
  EXPECT_NEAR(run.dumps.at("later")["time"].get<double>() - run.dumps.at("first")["time"].get<double>(), 12.0 / 60, 1e-3);
  EXPECT_NE(run.dumps.at("screen").get<std::string>().find("panel UIMainPanel"), std::string::npos) << "a text dump as text";
  EXPECT_TRUE(run.dumps.at("toasts").is_array());
}

// A fixture is what the game starts with; only a first run, a real one or a fixture that
// says it is one, gets the first run's coins and invitations.
TEST_F(ScriptChecks, AFixtureStartsWithItsOwnFiguresAndOnlyAFirstRunIsGranted) {
  const struct {
    const char* fields;
    const char* coins;
    int invitations;
  } cases[] = {
      {R"("isShowFastTask": true)", "1000", 0},
      {R"("isShowFastTask": true, "isFirstEnterGame": false)", "1000", 0},
      {R"("isShowFastTask": true, "isFirstEnterGame": true)", "1050", 50},
      // An unfinished tutorial begins a new game, as any such save does.
      {R"("isShowFastTask": false)", "50", 50},
  };
  const fs::path script = Write("dump record as start\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const fs::path fixture = scratch.path() / "record.json";
    std::ofstream(fixture) << "{" << c.fields << R"(, "totalCoin": "1000", "star": 120})";
    const Played run = Play(fixture.string(), script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.dumps.at("start")["totalCoin"], c.coins);
    EXPECT_EQ(run.dumps.at("start")["cur_marketingCount"], c.invitations);
  }
}

}  // namespace
