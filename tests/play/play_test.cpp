// The real game through temple-headless, driven by the play scripts in scripts/, from the
// fixture records in fixtures/.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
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

// The status starts at -1, so a result that no run has filled in cannot pass for exit code 0.
struct HostRun {
  int status = -1;
  std::string out, err;
};

using test_support::ReadFile;

// The arguments are pasted into a shell command, so callers must quote their paths. Stderr goes to
// a file in the scratch folder, which keeps it out of the dumps on stdout. Runs that share a
// scratch folder reuse that one file, so its text is read back before the next run can replace it.
HostRun Headless(const std::string& args, const fs::path& scratch) {
  const fs::path err = scratch / "stderr.txt";
  const auto run = test_support::RunProgram(std::string(TEMPLE_HEADLESS_BIN) + " " + args + " 2>'" + err.string() + "'");
  return {run.status, run.out, ReadFile(err)};
}

// The JSON documents a run printed, one after the other.
std::vector<nlohmann::json> Documents(const std::string& out) {
  std::vector<nlohmann::json> documents;
  std::istringstream in(out);
  // Skipping blanks first means the peek sees either the start of the next document or the end of
  // the output. Text that is not JSON makes the reader throw, which is why an interface dump has
  // to be cut off before it gets here.
  while (in >> std::ws && in.peek() != EOF) {
    nlohmann::json j;
    in >> j;
    documents.push_back(std::move(j));
  }
  return documents;
}

// The JSON documents a run printed before its interface dump, and the dump's text (empty
// when the run dumped no interface).
struct DumpedRun {
  std::vector<nlohmann::json> documents;
  std::string ui;
};

DumpedRun DocumentsAndUi(const std::string& out) {
  // When no panel line was printed, find gives npos and substr(0, npos) is the whole output, so
  // each document is still parsed and the interface text is empty. When there is one, the JSON
  // dumps have to come before it: whatever follows the first panel line is kept as text and not
  // parsed.
  const size_t ui = out.find("panel ");
  return {Documents(out.substr(0, ui)), ui == std::string::npos ? "" : out.substr(ui)};
}

fs::path Script(const std::string& name) { return fs::path(PLAY_DIR) / "scripts" / name; }
fs::path Fixture(const std::string& name) { return fs::path(PLAY_DIR) / "fixtures" / name; }

// The shipped assets with a game scene that also holds a camera on a small playground,
// first in the scene, so that it is the main camera rather than the map's.
fs::path Playground(const fs::path& folder) {
  const fs::path assets = fs::path(TEMPLE_SOURCE_DIR) / "assets";
  fs::create_directories(folder / "Scenes");
  // The assets are linked and not copied, which keeps the set-up quick. Scenes is left out because
  // it has to be a real folder here, so that one file in it can differ from the shipped one.
  for (const auto& entry : fs::directory_iterator(assets))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  // The game scene must not be linked: the write at the end of this function would go through the
  // link and change the shipped file.
  for (const auto& entry : fs::directory_iterator(assets / "Scenes"))
    if (entry.path().filename() != "GameScene.json") fs::create_symlink(entry.path(), folder / "Scenes" / entry.path().filename());
  nlohmann::json scene = nlohmann::json::parse(ReadFile(assets / "Scenes/GameScene.json"));
  const nlohmann::json camera = {{"name", "PlayCamera"}, {"position", {0, 0, -10}},
                                 {"components", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 5}}}}};
  scene["objects"].insert(scene["objects"].begin(), camera);
  // The places and the skeleton given here are the values that the playground case reads back from
  // its world dump, so the two have to be changed together.
  scene["objects"].push_back(
      {{"name", "Playground"},
       {"children",
        {{{"name", "Bell"}, {"position", {1, 2, 0}}, {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}}}},
         {{"name", "Monk"}, {"position", {-1, -2, 0}},
          {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "monk_1"}}}}}}}});
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program opens it.
  std::ofstream(folder / "Scenes/GameScene.json") << scene.dump(1);
  return folder;
}

// The test framework builds a new fixture object for each case, so both folders start fresh every
// time. Two runs within one case share the data folder when both use Args, which lets the second
// run find what the first one stored.
class PlayTest : public ::testing::Test {
 protected:
  // Whatever a case plays, a run that logs a fault fails it.
  void TearDown() override { EXPECT_THAT(test_support::UnwantedLogLines(data.path()), testing::IsEmpty()); }
  // Puts the case's data folder and a fixed language in front of the given arguments. The language
  // is pinned because many cases compare the very texts the player reads.
  std::string Args(const std::string& more) const {
    return "--data-dir '" + data.path().string() + "' --language 40 " + more;
  }
  TempDir data, scratch;
};

}  // namespace

TEST_F(PlayTest, AScriptTapsHoldsPinchesWaitsAndDumpsWhatThePlayerSeesAndWhatIsKept) {
  const fs::path assets = Playground(scratch.path() / "assets");
  const HostRun run = Headless(Args("--assets '" + assets.string() + "' --record '" + Fixture("temple_open.json").string() +
                                "' --script '" + Script("play_the_playground.script").string() + "'"),
                           scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  ASSERT_EQ(documents.size(), 3u) << run.out;
  // The script makes three dumps in this order: the world, the world again, and the saved record.
  // A position is compared as a whole JSON array, so all three coordinates have to match.
  const nlohmann::json& world = documents[0];
  EXPECT_EQ(world["Playground/Bell"]["position"], (nlohmann::json{1.0, 2.0, 0.0}));
  EXPECT_EQ(world["Playground/Bell"]["active"], true);
  EXPECT_EQ(world["Playground/Monk"]["figures"][0]["skeleton"], "monk_1");
  EXPECT_TRUE(world.contains("Game/GameGate"));
  EXPECT_EQ(documents[1]["PlayCamera"]["main"], true);
  EXPECT_EQ(documents[1]["PlayCamera"]["size"], 5.0);
  EXPECT_EQ(documents[2]["star"], 120);
  EXPECT_EQ(documents[2]["totalCoin"], "12345") << "the fixture's coins, no first run's grant on top";
  EXPECT_EQ(documents[2]["cur_marketingCount"], 50) << "its invitations";
  EXPECT_EQ(documents[2]["isShowFastTask"], true) << "the finished tutorial kept the record through the start";
}

TEST_F(PlayTest, AWaitWhoseBoundRunsOutFailsTheRunNamingTheLine) {
  const HostRun run = Headless(Args("--record '" + Fixture("temple_open.json").string() + "' --script '" +
                                Script("wait_too_long.script").string() + "'"),
                           scratch.path());
  // A script that fails while it runs ends with status 1; a record that cannot be used ends with
  // 2, as the broken-record case checks. Scripts around the program can tell the two apart by
  // that.
  EXPECT_EQ(run.status, 1);
  // The message has to name the script, its line and command, the condition, the bound and what
  // was found instead, so that a failed wait can be understood from stderr alone.
  EXPECT_NE(run.err.find("wait_too_long.script:3: wait: \"object Game/GameGate gone\" still does not hold after 1 s "
                         "(Game/GameGate is active)"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(Documents(run.out).empty()) << "nothing after the failed line runs";
}

// The first run's dump becomes the second run's starting record in a different data folder. The
// values can therefore travel only through the dumped JSON, not through preferences left over from
// the first run.
TEST_F(PlayTest, TheRecordARunDumpsStartsTheNextRunWhereItLeftOff) {
  const HostRun first = Headless(Args("--record '" + Fixture("temple_open.json").string() + "' --script '" +
                                  Script("keep_the_record.script").string() + "'"),
                             scratch.path());
  ASSERT_EQ(first.status, 0) << first.err;
  const auto dumped = Documents(first.out);
  ASSERT_EQ(dumped.size(), 1u) << first.out;
  EXPECT_EQ(dumped[0]["unlockRooms"], (nlohmann::json{1, 2, 3, 4}));
  EXPECT_EQ(test_support::StoredPreference(data.path(), "FD_Coin"), "12345");
  EXPECT_EQ(test_support::StoredPreference(data.path(), "myUserData1").find("totalCoin"), std::string::npos) << "stored ciphered";

  const fs::path kept = scratch.path() / "kept.json";
  // The output holds exactly one document, as asserted above, so it can be written out unchanged
  // and used as a record file.
  std::ofstream(kept) << first.out;
  TempDir elsewhere;
  const HostRun second = Headless("--data-dir '" + elsewhere.path().string() + "' --language 40 --record '" + kept.string() +
                                  "' --script '" + Script("keep_the_record.script").string() + "'",
                              scratch.path());
  ASSERT_EQ(second.status, 0) << second.err;
  const auto again = Documents(second.out);
  ASSERT_EQ(again.size(), 1u);
  // Chosen fields are compared and not the whole record, so a counter or a time that moves on
  // during the second run does not matter.
  for (const char* field : {"star", "totalCoin", "totalCoin_accumulated", "unlockRooms", "isShowFastTask", "isOkGuideAllOK"})
    EXPECT_EQ(again[0][field], dumped[0][field]) << field;
}

// The rows cover the ways a record can be refused: broken syntax, a field of the wrong form, an
// unknown field, a number out of range, and no file at all. They can share one data folder because
// none of them may create the preferences file there, which each row checks again.
TEST_F(PlayTest, ABrokenRecordStopsTheRunBeforeAnythingIsStored) {
  struct Case {
    const char* fixture;
    const char* why;
  } cases[] = {
      {"broken.json", "broken.json:3:12: syntax error while parsing object separator"},
      {"bad_coins.json", "bad_coins.json: not a save record: totalCoin is not a decimal number"},
      {"misspelt_star.json", "misspelt_star.json: the record has no field \"stars\""},
      {"star_out_of_range.json", "star_out_of_range.json:3:11: number overflow parsing '1e400'"},
      {"missing.json", "cannot read the record"},
  };
  for (const Case& c : cases) {
    const HostRun run = Headless(Args("--record '" + Fixture(c.fixture).string() + "' --seconds 1"), scratch.path());
    EXPECT_EQ(run.status, 2) << c.fixture;
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data.path() / "prefs.sqlite")) << "the data folder is left as it was";
  }
  // Each refusal is logged as an error, as it should be: not a fault of the run.
  fs::remove(data.path() / "temple.log");
}

TEST_F(PlayTest, TheMapCameraStaysInsideItsRangeAndTheFirstHallOpensAndReturns) {
  const HostRun run = Headless(Args("--record '" + Fixture("temple_open.json").string() + "' --script '" +
                                    Script("walk_the_map.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  // Eight dumps in script order: 0 and 1 after the two zooms, 2 to 5 after the drags, 6 inside the
  // hall and 7 back on the map.
  ASSERT_EQ(documents.size(), 8u) << run.out;
  const char* mapCamera = "Game/GameMap/Cameras/MapRig/MapCamera";
  const char* hallCamera = "Game/GameMap/Cameras/Room1Rig/Room1Camera";
  EXPECT_EQ(documents[0][mapCamera]["size"], 4.0) << "zoomed in as far as it goes";
  EXPECT_EQ(documents[1][mapCamera]["size"], 8.5) << "zoomed out as far as it goes";
  // Each position after a drag must lie in the same box, x from -10.8 to 4.6 and y above -3.8 up
  // to 6.6. The two checks after the loop prove that the drags went far to both sides; without
  // them a camera that never moved would pass.
  for (size_t i = 2; i <= 5; ++i) {
    const nlohmann::json& at = documents[i][mapCamera]["position"];
    EXPECT_GE(at[0].get<double>(), -10.8) << i;
    EXPECT_LE(at[0].get<double>(), 4.6) << i;
    EXPECT_GT(at[1].get<double>(), -3.8) << i;
    EXPECT_LE(at[1].get<double>(), 6.6) << i;
  }
  EXPECT_LT(documents[2][mapCamera]["position"][0].get<double>(), -9) << "the drags reach the street";
  EXPECT_GT(documents[3][mapCamera]["position"][0].get<double>(), 3) << "and the east wall";
  // The main camera changes hands in both directions, so each dump checks the two flags together:
  // two main cameras at once, or none, would fail.
  EXPECT_EQ(documents[6][hallCamera]["main"], true);
  EXPECT_EQ(documents[6][mapCamera]["main"], false);
  EXPECT_EQ(documents[7][mapCamera]["main"], true);
  EXPECT_EQ(documents[7][hallCamera]["main"], false);
}

// A passer-by invited on the street plays in the first hall; its coin, collected inside the
// hall, pays the hall's gain for a visit: its cushion and its floor and wall, 2 coins each.
TEST_F(PlayTest, AnInvitedPasserByPlaysInTheFirstHallAndItsCoinPaysTheHallsGain) {
  const HostRun run = Headless(Args("--seed 1 --record '" + Fixture("road_of_a_visitor.json").string() + "' --script '" +
                                    Script("road_of_a_visitor.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const DumpedRun dumped = DocumentsAndUi(run.out);
  ASSERT_FALSE(dumped.ui.empty()) << run.out;
  const std::vector<nlohmann::json>& documents = dumped.documents;
  // Seven documents in script order: 0, 1, 3 and 4 are records, 2 and 6 are visitor lists, and 5
  // is the list of sounds played. The interface dump comes last, as DocumentsAndUi needs.
  ASSERT_EQ(documents.size(), 7u) << run.out;
  EXPECT_EQ(documents[0]["cur_marketingCount"], 50);
  EXPECT_EQ(documents[1]["cur_marketingCount"], 49) << "the tap spent one invitation";

  const nlohmann::json& playing = documents[2][0];
  EXPECT_EQ(playing["room"], 1);
  EXPECT_EQ(playing["point"], 0);
  EXPECT_EQ(playing["state"], 4) << "playing";
  EXPECT_GT(playing["position"][0].get<double>(), 90) << "inside the hall's view";

  const auto coins = [&](size_t i) { return std::stod(documents[i]["totalCoin"].get<std::string>()); };
  // Three pieces at 2 coins each make 3 x 2 = 6. The same 6 has to float up as the "+6" looked for
  // in the interface below, so the record and the screen are checked against each other.
  EXPECT_EQ(coins(4) - coins(3), 6);
  bool coinSound = false;
  // The clip may stand anywhere in the list, since other sounds can be played around it.
  for (const auto& play : documents[5]) coinSound = coinSound || play["clip"] == "Audio/getCoin";
  EXPECT_TRUE(coinSound) << documents[5];
  EXPECT_THAT(dumped.ui, testing::HasSubstr("ParentNumber/Hud_number/Text active text=\"+6\""));

  const nlohmann::json& gone = documents[6][0];
  EXPECT_EQ(gone["active"], false) << "back in the pool";
  // The numbers are written as floats on purpose: -15.9f widened to double is not the double
  // -15.9, and the dump carries the widened value, so plain literals would not compare equal.
  EXPECT_EQ(gone["position"], (nlohmann::json{-15.9f, -7.5f})) << "at the end of the street";
}

TEST_F(PlayTest, UnlockingTheThirdAreaAsksForTheSecondThenIncenseThenCoins) {
  // Each row is a record that lacks one thing, in the order in which the game asks for them. The
  // owned list is what the record must still hold afterwards, so a refusal that unlocked the area
  // all the same would be caught.
  struct Case {
    const char* fixture;
    const char* toast;  // the refusal as the player reads it
    std::vector<int> owned;
  };
  // The few-coins record holds 399, one short of the 400.
  const Case cases[] = {
      {"unlock_no_step2.json", "请依次解锁", {1}},
      {"unlock_few_stars.json", "香火不足", {1, 2}},
      {"unlock_few_coins.json", "金钱不足", {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Each row gets a data folder of its own, so a record stored by one run cannot meet the next
    // fixture.
    TempDir home;
    const HostRun run = Headless("--data-dir '" + home.path().string() + "' --language 40 --record '" +
                                     Fixture(c.fixture).string() + "' --script '" +
                                     Script("unlock_step_3_refused.script").string() + "'",
                                 scratch.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [documents, ui] = DocumentsAndUi(run.out);
    ASSERT_EQ(documents.size(), 2u) << run.out;
    // The dump must be an array with this one toast and nothing else, so a second refusal from a
    // later check fails the case too.
    EXPECT_EQ(documents[0], (nlohmann::json{c.toast}));
    EXPECT_EQ(documents[1]["unlockRooms"], nlohmann::json(c.owned));
    EXPECT_NE(ui.find("panel UITipsPanel layer=6 shown"), std::string::npos) << ui;
    EXPECT_NE(ui.find("panel UIGrowUpPanel layer=0 shown"), std::string::npos) << "the list stays open";
  }
}

// The counterpart of the refusals: no toast, the area added to the owned rooms, the price taken,
// and a camera size of 8 once the flight to the story is over.
TEST_F(PlayTest, UnlockingTheThirdAreaPaysAwardsAndFliesToItsStory) {
  const HostRun run = Headless(Args("--record '" + Fixture("unlock_step3.json").string() + "' --script '" +
                                    Script("unlock_step_3_and_look.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  ASSERT_EQ(documents.size(), 3u) << run.out;
  EXPECT_EQ(documents[0], nlohmann::json::array()) << "no refusal";
  const nlohmann::json& record = documents[1];
  EXPECT_EQ(record["unlockRooms"], (nlohmann::json{1, 2, 3}));
  EXPECT_EQ(record["star"], 12);
  EXPECT_EQ(record["totalCoin"], "0") << "the record's 400 paid the 400";
  EXPECT_EQ(documents[2]["Game/GameMap/Cameras/MapRig/MapCamera"]["size"], 8.0);
}

namespace {

// A shop run's record and its toasts, the dumps in the order the script made them.
struct ShopRun {
  std::vector<nlohmann::json> toasts, records;
};

// Each call uses a new data folder, so a case can play several shops one after the other. ASSERT
// macros work only in functions that return void, so a failed run is merely recorded here; callers
// must assert the number of toasts or records before they index them.
ShopRun Shop(const std::string& fixture, const std::string& script, const fs::path& scratch) {
  TempDir home;
  const HostRun run = Headless("--data-dir '" + home.path().string() + "' --language 40 --record '" +
                                   Fixture(fixture).string() + "' --script '" + Script(script).string() + "'",
                               scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  ShopRun out;
  for (nlohmann::json& document : Documents(run.out)) (document.is_array() ? out.toasts : out.records).push_back(document);
  return out;
}

// Level and level in use of a slot in a dumped record: {curSecondaryId, unlockSecondaryNum}.
std::pair<int, int> SlotState(const nlohmann::json& record, int room, int slot) {
  // The first number is the level in use and the second is how many levels are unlocked, so {1, 2}
  // means that two have been bought and the first of them is in use.
  const nlohmann::json& entry = record["eqDatas_room" + std::to_string(room)][slot];
  return {entry["curSecondaryId"], entry["unlockSecondaryNum"]};
}

using play::Held;

}  // namespace

// The fixtures' coins are what the tap finds: the devices have paid nothing yet.
TEST_F(PlayTest, TheShopAsksForThePrerequisiteSlotFirst) {
  const ShopRun run = Shop("shop_first_cushion.json", "buy_before_the_prerequisite.script", scratch.path());
  ASSERT_EQ(run.toasts.size(), 1u);
  EXPECT_EQ(run.toasts[0], (nlohmann::json{"需先解锁破蒲团"})) << "names level 1 of the fifth slot";
}

// The success toast waits for the end of the effect, hence two toast dumps: one taken too early,
// which must be empty, and one taken afterwards. The record then shows level 1 both unlocked and
// in use.
TEST_F(PlayTest, TheFirstCushionIsBoughtPutInUseAndAwardsIncenseOnceItsEffectHasPlayed) {
  const ShopRun run = Shop("shop_first_cushion.json", "buy_the_first_cushion.script", scratch.path());
  ASSERT_EQ(run.toasts.size(), 2u);
  EXPECT_EQ(run.toasts[0], nlohmann::json::array()) << "no success before 0.8 s";
  EXPECT_EQ(run.toasts[1], (nlohmann::json{"购买成功"}));
  ASSERT_EQ(run.records.size(), 1u);
  EXPECT_EQ(SlotState(run.records[0], 1, 5), (std::pair{1, 1}));
  EXPECT_EQ(run.records[0]["star"], 7);
}

TEST_F(PlayTest, TheSecondCushionAsksForIncenseThenItemsThenCoins) {
  struct Case {
    const char* fixture;
    const char* toast;
    int itemsLeft;
  };
  // Each record falls at a different check. The first holds the 2 items that the purchase needs
  // and is still refused for its incense; the second has enough incense but only 1 item; the third
  // has the 2 items and must keep them, since a refusal for coins may not take anything.
  const Case cases[] = {
      {"shop_second_cushion_few_stars.json", "香火需达到:62", 2},
      {"shop_second_cushion_no_items.json", "需要的物品不足。", 1},
      {"shop_second_cushion_few_coins.json", "金钱不足", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ShopRun run = Shop(c.fixture, "buy_the_second_cushion.script", scratch.path());
    ASSERT_EQ(run.toasts.size(), 1u);
    EXPECT_EQ(run.toasts[0], (nlohmann::json{c.toast}));
    ASSERT_EQ(run.records.size(), 1u);
    EXPECT_EQ(SlotState(run.records[0], 1, 5), (std::pair{1, 1})) << "nothing bought";
    EXPECT_EQ(Held(run.records[0], "31"), c.itemsLeft);
  }
}

TEST_F(PlayTest, TheSecondCushionIsBoughtWithItsItemsAndTheFirstCanBeUsedAgain) {
  const ShopRun run = Shop("shop_second_cushion.json", "buy_the_second_cushion_and_switch_back.script", scratch.path());
  ASSERT_EQ(run.toasts.size(), 1u);
  EXPECT_EQ(run.toasts[0], (nlohmann::json{"购买成功"}));
  ASSERT_EQ(run.records.size(), 2u);
  // A purchase puts the new level in use at once, so both numbers become 2. Switching back is
  // free: incense and coins must be the same in both dumps.
  EXPECT_EQ(SlotState(run.records[0], 1, 5), (std::pair{2, 2}));
  EXPECT_EQ(Held(run.records[0], "31"), 1) << "two of the three spent";
  EXPECT_EQ(run.records[0]["totalCoin"], "0");
  EXPECT_EQ(SlotState(run.records[1], 1, 5), (std::pair{1, 2})) << "the switch moves only the level in use";
  EXPECT_EQ(run.records[1]["star"], run.records[0]["star"]);
  EXPECT_EQ(run.records[1]["totalCoin"], "0");
}

TEST_F(PlayTest, AGuestRoomsNewTableGoesToItsPlacementAndIsReportedAtOnce) {
  const ShopRun run = Shop("shop_guest_room_table.json", "buy_a_guest_room_table.script", scratch.path());
  ASSERT_EQ(run.toasts.size(), 1u);
  EXPECT_EQ(run.toasts[0], (nlohmann::json{"购买成功"})) << "0.01 s after the purchase";
  ASSERT_EQ(run.records.size(), 1u);
  EXPECT_EQ(SlotState(run.records[0], 2, 2), (std::pair{1, 1}));
}

TEST_F(PlayTest, AFirstBedBringsItsMonkToTheIndexOfItsNumber) {
  struct Case {
    const char* fixture;
    const char* script;
    // The expected ids of the monk list, from index 0. A monk sits at the index of his number, so
    // when the third bed is bought without monk 2, index 2 is filled by a placeholder with id "0"
    // and the list reads 0, 1, 0, 3.
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {"shop_second_bed.json", "buy_the_second_bed.script", {"0", "1", "2"}},
      {"shop_third_bed_without_monk_2.json", "buy_the_third_bed.script", {"0", "1", "0", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ShopRun run = Shop(c.fixture, c.script, scratch.path());
    ASSERT_EQ(run.records.size(), 1u);
    std::vector<std::string> ids;
    for (const auto& monk : run.records[0]["monkDatas"]) ids.push_back(monk["id"]);
    EXPECT_EQ(ids, c.ids);
    // In both rows the newcomer has the highest number, so he is the last entry of the list.
    const nlohmann::json& newcomer = run.records[0]["monkDatas"].back();
    EXPECT_EQ(newcomer["state"], 0) << "free";
    EXPECT_EQ(newcomer["type"], 1);
  }
}

TEST_F(PlayTest, ANewMonkWalksInIsWelcomedOnceAndJoinsTheRoster) {
  TempDir home;
  const HostRun run = Headless("--data-dir '" + home.path().string() + "' --language 40 --record '" +
                                   Fixture("shop_second_bed.json").string() + "' --script '" +
                                   Script("welcome_the_second_monk.script").string() + "'",
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto [documents, ui] = DocumentsAndUi(run.out);
  ASSERT_EQ(documents.size(), 2u) << run.out;  // the bed script's record, the toasts
  const nlohmann::json& toasts = documents[1];
  int welcomes = 0;
  // The comparison gives 0 or 1, so the sum is the number of toasts that hold the welcome phrase.
  // Exactly one is wanted: none means that he was not greeted, two that the greeting was repeated.
  for (const auto& toast : toasts) welcomes += toast.get<std::string>().find("成为了寺中的一员") != std::string::npos;
  EXPECT_EQ(welcomes, 1) << toasts;
  // The blank after the key keeps key1 from matching a longer key such as key10. The hits are
  // positions in the dump, so the smaller one is the row listed first.
  const size_t first = ui.find("Content/key1 active"), second = ui.find("Content/key2 active");
  EXPECT_NE(first, std::string::npos) << ui;
  EXPECT_NE(second, std::string::npos) << ui;
  EXPECT_LT(first, second) << "listed in the order of the list";
  EXPECT_EQ(ui.find("Content/key0 "), std::string::npos) << "the placeholder is never listed";
}

namespace {

// A record past the tutorial whose daily renewal was done today (the host's clock starts
// at the real time), so the start keeps its daily counters; `more` adds or replaces fields.
fs::path RecordOfToday(const nlohmann::json& more, const fs::path& folder) {
  // The flags mark the tutorial as finished; without them the start would not keep the record but
  // begin a first run. The incense, the coins and the two rooms are defaults that a case can
  // replace.
  nlohmann::json record = {{"isShowFastTask", true}, {"isOkGuideAllOK", true}, {"isOkGuideStep1", true}, {"isOpenGuide", false}, {"isFirstEnterGame", false},
                           {"star", 76},           {"totalCoin", "1000"},    {"totalCoin_accumulated", "1000"},
                           {"unlockRooms", {1, 2}}};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char today[80];
  // The month comes first. tm_mon counts from 0 and tm_year from 1900, so March has tm_mon 2 and
  // is written 03, and a tm_year of 124 is written 2024.
  std::snprintf(today, sizeof today, "%02d/%02d/%04d 00:00:00", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  record["lastRefreshDaliyDate"] = today;
  // This has to follow the defaults: update replaces fields that are already there, so a case can
  // override any of them, the renewal date included.
  record.update(more);
  const fs::path file = folder / "record_of_today.json";
  // The file name is fixed, so a second record made in the same folder replaces the first; a case
  // that loops over records gives each its own folder.
  std::ofstream(file) << record.dump(1);
  return file;
}

// Daily tasks are told from the others by the length of their key: "8" has one character and is
// daily, "2001" has four and is not. The order of the record's list is kept.
std::vector<std::string> DailyKeys(const nlohmann::json& record) {
  std::vector<std::string> daily;
  for (const auto& key : record["curTasks"])
    if (key.get<std::string>().size() == 1) daily.push_back(key);
  return daily;
}

using play::Reported;

// Gives the number in the first stack with this id, or 0 when there is none, so an item never
// gained and one used up read alike.
int BagCount(const nlohmann::json& record, const std::string& id) {
  for (const auto& stack : record["itemDatas"])
    if (stack["id"] == id) return stack["num"];
  return 0;
}

}  // namespace

namespace {

// What `dump ui` said about one control, dump after dump: the text of every line that
// names it (its panel still open), in order.
std::vector<std::string> TextsOf(const std::string& out, const std::string& control) {
  std::vector<std::string> texts;
  std::istringstream in(out);
  // The mark begins at the start of the line, so the control has to be given by its whole path
  // below the panel. An inactive control, or one without text, adds nothing to the list. From a
  // line that starts with "  Text_Des active text=" and the quoted text 98%, the result is 98%:
  // everything up to the next quote.
  const std::string mark = "  " + control + " active text=\"";
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(mark)) texts.push_back(line.substr(mark.size(), line.find('"', mark.size()) - mark.size()));
  return texts;
}

// The `dump ui` outputs of a run, one per dump (each begins with the lowest panel, the HUD).
std::vector<std::string> UiDumps(const std::string& out) {
  std::vector<std::string> dumps;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // The HUD panel's line opens a new text, and the lines after it are added to that text.
    // Whatever is printed before the first such line is dropped, since there is no text yet to add
    // it to.
    if (line.starts_with("panel UIHudPanel ")) dumps.emplace_back();
    if (!dumps.empty()) dumps.back() += line + "\n";
  }
  return dumps;
}

// Tells only whether the panel is open, in whatever state; Shown below also wants the state at the
// end of its line. An open but hidden panel therefore gives true here and false there. The blank
// after the name keeps it from matching a panel whose name merely begins the same way.
bool ShowsPanel(const std::string& dump, const std::string& panel) { return dump.find("panel " + panel + " ") != std::string::npos; }
bool Shown(const std::string& dump, const std::string& panel) {
  const size_t at = dump.find("panel " + panel + " ");
  // Only the panel's own header line is looked at, from its name to the newline. If the dump ends
  // without a newline, the computed length is far too large and substr simply stops at the end of
  // the text.
  return at != std::string::npos && dump.substr(at, dump.find('\n', at) - at).ends_with(" shown");
}

}  // namespace

TEST_F(PlayTest, AClaimedDailyPaysOnceWhateverTheTapsAfterIt) {
  // Daily task 2 asks for 300 visitors, and the record already has them, so it can be claimed at
  // once. The 1000 coins at the start and the reward of 2000 make 3000; a second payment would
  // make 5000. The claimed task also has to leave the list of open ones.
  const fs::path record = RecordOfToday({{"curTasks", {"2001", "3001", "1", "2", "3", "8"}}, {"daily_customerNum", 300}},
                                        scratch.path());
  const HostRun run = Headless(
      Args("--record '" + record.string() + "' --script '" + Script("claim_a_daily_twice.script").string() + "'"),
      scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto [documents, ui] = DocumentsAndUi(run.out);
  ASSERT_EQ(documents.size(), 2u) << run.out;
  EXPECT_EQ(documents[0]["visitorTab"], true) << "76 incense shows the visitor tab";
  EXPECT_EQ(documents[0]["stripX"], -155.0);
  const nlohmann::json& after = documents[1];
  EXPECT_EQ(after["daily_taskNum"], 1);
  EXPECT_EQ(std::stod(after["totalCoin"].get<std::string>()), 3000) << "the task's 2000 coins, once";
  EXPECT_EQ(DailyKeys(after), (std::vector<std::string>{"1", "3", "8"}));
  EXPECT_EQ(ui.find("panel UIRewardInfoPanel"), std::string::npos) << "no second popup";
  EXPECT_THAT(ui, testing::HasSubstr("Content2/key2/BtnDone active"));
}

TEST_F(PlayTest, TheTaskScreenShowsTheVisitorTabFromItsIncenseAndCountsInWholeDigits) {
  struct Case {
    int stars, visits;
    bool tab;
    double stripX;
    const char* label;
    const char* fill;
  };
  // The rows stand on either side of the visitor tab's threshold, 75 and 76 incense. They also
  // cover the progress bar: 12 of 300 visits fill 12 / 300 = 0.04 of it, while 1250 visits are
  // past the goal, so the bar stops at 1 and the label says that the task is done.
  const Case cases[] = {{75, 12, false, 0, "text=\"12/300\"", "fill=0.04"}, {76, 1250, true, -155, "text=\"完成\"", "fill=1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    TempDir home, folder;
    const fs::path record = RecordOfToday(
        {{"star", c.stars}, {"curTasks", {"2001", "3001", "1", "2", "8"}}, {"daily_customerNum", c.visits}}, folder.path());
    const HostRun run = Headless("--data-dir '" + home.path().string() + "' --language 40 --record '" + record.string() +
                                     "' --script '" + Script("look_at_the_task_screen.script").string() + "'",
                                 scratch.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [documents, ui] = DocumentsAndUi(run.out);
    ASSERT_EQ(documents.size(), 1u) << run.out;
    EXPECT_EQ(documents[0]["visitorTab"], c.tab);
    EXPECT_EQ(documents[0]["stripX"], c.stripX);
    EXPECT_THAT(ui, testing::HasSubstr(std::string("Content2/key2/Slider/Num active ") + c.label));
    EXPECT_THAT(ui, testing::HasSubstr(std::string("Content2/key2/Slider/LevelSlider active sprite=Game:bar_fill ") + c.fill));
  }
}

TEST_F(PlayTest, TheFirstQuickTaskLeadsIntoTheFirstHallToItsDevice) {
  const fs::path record = RecordOfToday({{"curTasks", {"3001", "1", "2", "8"}}}, scratch.path());
  const HostRun run = Headless(
      Args("--record '" + record.string() + "' --script '" + Script("follow_the_first_quick_task.script").string() + "'"),
      scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto [documents, ui] = DocumentsAndUi(run.out);
  ASSERT_EQ(documents.size(), 1u) << run.out;
  // The arrival is checked from several sides: the map's camera is no longer the main one, the
  // device's panel is shown, the hall's panel is open, and the task screen has closed behind the
  // player.
  EXPECT_EQ(documents[0]["Game/GameMap/Cameras/MapRig/MapCamera"]["main"], false) << "the map gave way to the hall";
  EXPECT_THAT(ui, testing::HasSubstr("panel UIEquipmentInfoPanel layer=0 shown"));
  EXPECT_THAT(ui, testing::HasSubstr("panel UIRoomOnePanel"));
  EXPECT_EQ(ui.find("panel UITaskInfoPanel"), std::string::npos);
}

TEST_F(PlayTest, TheFirstStoryVisitorTellsItsStoryWhenTapped) {
  const fs::path record = RecordOfToday({{"star", 5}}, scratch.path());
  const HostRun run = Headless(
      Args("--record '" + record.string() + "' --script '" + Script("tell_the_first_story.script").string() + "'"),
      scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto [documents, ui] = DocumentsAndUi(run.out);
  EXPECT_THAT(ui, testing::HasSubstr("panel UIPlotPanel layer=0 shown"));
  // The match ends at the opening quote, so the board must show a name text, whichever visitor's
  // name it is.
  EXPECT_THAT(ui, testing::HasSubstr("Offset/NameBoard/Text_Name active text=\""));
}

TEST_F(PlayTest, ANewDayRenewsTheDailyTasksWhenTheTaskScreenOpens) {
  // The record carries today's date, so the start leaves the counters as they are. They are all
  // above zero until the script reaches the next day; had the start already renewed them, the
  // zeros below would prove nothing about the task screen.
  const fs::path record = RecordOfToday(
      {{"curTasks", {"2001", "3001", "1", "2", "3", "8"}}, {"curTasks_complete", {"1"}}, {"daily_taskNum", 5},
       {"daily_customerNum", 40}, {"daily_beg", 2}, {"daily_tower1", 1}, {"daily_tower2", 1}, {"daily_tower3", 1},
       {"daily_miner", 3}, {"daily_farm", 2}, {"daily_gift", 1}},
      scratch.path());
  const HostRun run = Headless(Args("--seed 3 --record '" + record.string() + "' --script '" +
                                    Script("a_new_day_at_the_task_screen.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  ASSERT_EQ(documents.size(), 1u) << run.out;
  const nlohmann::json& day = documents[0];
  for (const char* counter : {"daily_taskNum", "daily_customerNum", "daily_beg", "daily_tower1", "daily_tower2",
                              "daily_tower3", "daily_miner", "daily_farm", "daily_gift"})
    EXPECT_EQ(day[counter], 0) << counter;
  EXPECT_EQ(day["curTasks_complete"], nlohmann::json::array());
  const std::vector<std::string> daily = DailyKeys(day);
  // The number of new dailies and the two ends of the list are pinned; which tasks lie between
  // them is left open.
  ASSERT_EQ(daily.size(), 6u) << day["curTasks"];
  EXPECT_EQ(daily.front(), "1");
  EXPECT_EQ(daily.back(), "8");
  EXPECT_EQ(day["curTasks"][0], "2001") << "the lines stay open";
}

// A first run: the bar fills in steps of 0.03 s and closes on its 67th, showing 98% last and
// never 100%; the intro follows, is skipped by its button, and the home screens come 0.2 s later.
TEST_F(PlayTest, AFirstRunsLoadingScreensRunTheirTimesAndTheSkipShowsTheHomeScreens) {
  const fs::path script = scratch.path() / "fresh_start.script";
  {
    // The inner block closes the stream, so the whole script is on disk before the program reads
    // it.
    std::ofstream out(script);
    out << "wait until panel UILoadingBeforePanel open within 5\ndump ui\n";
    // At a step of 0.03 s each frame is one tick of the bar, so 72 frames outlast its 67 ticks.
    // The dumps are then numbered 0 for the bar's opening, 1 to 72 for the frames, 73 for the
    // intro and 74 to 76 after the skip, 77 in all.
    for (int i = 0; i < 72; ++i) out << "frames 1\ndump ui\n";
    out << "wait until panel UILoadingPanel shown within 1\ndump ui\n"
           "tap ui UILoadingPanel BtnClose\nframes 1\ndump ui\nframes 4\ndump ui\nframes 4\ndump ui\n";
  }
  const HostRun run = Headless(Args("--step 0.03 --script '" + script.string() + "'"), scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> percent = TextsOf(run.out, "Text_Des");
  ASSERT_FALSE(percent.empty()) << run.out.substr(0, 2000);
  // Once the bar's panel has closed, its label is no longer in the dumps and adds nothing to the
  // list, so the last entry is the last percentage the player saw.
  EXPECT_EQ(percent.back(), "98%");
  EXPECT_THAT(percent, ::testing::Not(::testing::Contains("100%")));
  EXPECT_GE(percent.size(), 66u) << "one tick a frame, 66 shown before the 67th closes the bar";
  EXPECT_LE(percent.size(), 68u);

  const std::vector<std::string> dumps = UiDumps(run.out);
  ASSERT_EQ(dumps.size(), 77u);
  const std::string& intro = dumps[73];
  EXPECT_FALSE(ShowsPanel(intro, "UILoadingBeforePanel"));
  EXPECT_TRUE(Shown(intro, "UILoadingPanel"));
  EXPECT_FALSE(Shown(intro, "UIMainPanel"));
  EXPECT_FALSE(ShowsPanel(dumps[74], "UILoadingPanel")) << "the skip closes the intro";
  // The script lets 1, 4 and 4 frames pass after the skip. After 5 frames 5 x 0.03 = 0.15 s have
  // gone by, short of the 0.2 s delay; after 9 frames it is 0.27 s, which is past it.
  EXPECT_FALSE(Shown(dumps[75], "UIMainPanel")) << "0.15 s after the skip";
  EXPECT_TRUE(Shown(dumps[76], "UIMainPanel")) << "0.27 s after the skip";
  EXPECT_TRUE(Shown(dumps[76], "UIHudPanel"));
}

// Unskipped, the intro closes after 38.18 s of game time.
TEST_F(PlayTest, AnUnskippedIntroClosesAfterItsThirtyEightSeconds) {
  const fs::path script = scratch.path() / "whole_intro.script";
  // The three dumps fall at about 38, 38.3 and 38.6 s after the intro shows: before its end at
  // 38.18 s, just after it, and after the 0.2 s that the home screens take to follow. A change in
  // the intro's length means moving these waits.
  std::ofstream(script) << "wait until panel UILoadingPanel shown within 5\n"
                           "seconds 38\ndump ui\nseconds 0.3\ndump ui\nseconds 0.3\ndump ui\n";
  const HostRun run = Headless(Args("--step 0.05 --script '" + script.string() + "'"), scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> dumps = UiDumps(run.out);
  ASSERT_EQ(dumps.size(), 3u) << run.out.substr(0, 2000);
  EXPECT_TRUE(Shown(dumps[0], "UILoadingPanel"));
  EXPECT_FALSE(ShowsPanel(dumps[1], "UILoadingPanel"));
  EXPECT_TRUE(Shown(dumps[2], "UIMainPanel"));
}

// A player past the tutorial's first step never sees the intro: it closes in the frame it
// opens, and the home screens follow 0.2 s later.
TEST_F(PlayTest, AReturningPlayersIntroClosesInItsFirstFrame) {
  const fs::path script = scratch.path() / "return.script";
  // The second wait ends as soon as the bar's panel is closed, so the first dump shows the moment
  // of the change. The 0.25 s after it are just longer than the 0.2 s the home screens need.
  std::ofstream(script) << "wait until panel UILoadingBeforePanel open within 5\n"
                           "wait until panel UILoadingBeforePanel closed within 3\ndump ui\n"
                           "seconds 0.25\ndump ui\n";
  const HostRun run = Headless(
      Args("--step 0.03 --record '" + Fixture("returning_player.json").string() + "' --script '" + script.string() + "'"),
      scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> dumps = UiDumps(run.out);
  ASSERT_EQ(dumps.size(), 2u) << run.out.substr(0, 2000);
  EXPECT_FALSE(ShowsPanel(dumps[0], "UILoadingPanel")) << "closed in the frame the bar opened it";
  EXPECT_FALSE(Shown(dumps[0], "UIMainPanel"));
  EXPECT_TRUE(Shown(dumps[1], "UIMainPanel"));
  EXPECT_TRUE(Shown(dumps[1], "UIHudPanel"));
}

TEST_F(PlayTest, AGuestSleepsInTheFirstGuestRoomAndPaysThenTheTableIsMovedThreeTilesEast) {
  const HostRun run = Headless(Args("--seed 1 --record '" + Fixture("guest_room_one.json").string() + "' --script '" +
                                    Script("sleep_in_guest_room_one.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  // Five dumps in script order: the visitors, the dropped coins, the record, and the world twice,
  // first for the cameras and then for the table's place.
  ASSERT_EQ(documents.size(), 5u) << run.out;

  const nlohmann::json& guest = documents[0][0];
  EXPECT_EQ(guest["room"], 2);
  EXPECT_EQ(guest["state"], 4) << "asleep on the bed";
  EXPECT_GT(guest["position"][0].get<double>(), 190) << "inside the guest room's view";
  ASSERT_EQ(documents[1].size(), 1u);
  EXPECT_EQ(documents[1][0]["area"], 20) << "the first guest room's coin area";

  // The index is the slot's number: 2 is the table and 1 the bed. The table's object in the world
  // dump further down is named by the same number.
  const nlohmann::json& slots = documents[2]["eqDatas_room2"];
  EXPECT_EQ(slots[2]["tileIndex"], 113) << "from row 6, column 2 to column 5";
  EXPECT_EQ(slots[2]["isRotate"], false);
  EXPECT_EQ(slots[1]["tileIndex"], 321) << "the bed stays";

  EXPECT_EQ(documents[3]["Game/GameMap/Cameras/Room2Rig/Room2Camera"]["main"], true)
      << "a tap on a piece keeps the room's view";
  const nlohmann::json& table = documents[4]["Game/GameMap/Rooms/Room2/Equipment/2"];
  // The stored tile alone would not show that the piece itself has moved, so its position in the
  // world is checked as well.
  EXPECT_NEAR(table["position"][0].get<double>(), 199.8445, 1e-3) << "it stands where it was put down";
  EXPECT_NEAR(table["position"][1].get<double>(), -2.71, 1e-3);
}

TEST_F(PlayTest, TheNativeTestSceneOpensABoxForEachInterstitialNoticeAndClosesTheNewestFirst) {
  const HostRun run =
      Headless(Args("--scene TestLBNative --script '" + Script("native_test_scene.script").string() + "'"),
               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  // The output holds two interface dumps, each with a canvas line for UIRoot. The inner find gives
  // the first one, and the search goes on one character after it to reach the second, where the
  // text is cut in two.
  const std::string::size_type second = run.out.find("canvas UIRoot", run.out.find("canvas UIRoot") + 1);
  const std::string both = run.out.substr(0, second);
  const std::string after = second == std::string::npos ? "" : run.out.substr(second);
  EXPECT_NE(both.find("开始播放插屏了"), std::string::npos) << run.out;
  EXPECT_NE(both.find("插屏停止"), std::string::npos) << run.out;
  // The box for the start notice was opened first and the one for the stop notice second. After
  // one close only the older box may be left, so its text must still be found and the newer one's
  // must not.
  EXPECT_NE(after.find("开始播放插屏了"), std::string::npos) << run.out;
  EXPECT_EQ(after.find("插屏停止"), std::string::npos) << run.out;
}

namespace {

// The documents of a run that dumps only JSON.
std::vector<nlohmann::json> Dumps(const HostRun& run) { return Documents(run.out); }

// A dump of the tutorial's state is known by its "pause" field; the records and the list of
// reports do not have it.
bool IsGuide(const nlohmann::json& d) { return d.is_object() && d.contains("pause"); }

}  // namespace

// A first session from the loading screen to the quick tasks: every step of the tutorial in
// turn, each ended the way the player ends it, and what each end leaves in the record.
TEST_F(PlayTest, TheTutorialLeadsAFirstSessionStepByStepToTheQuickTasks) {
  // No record is given and the data folder is new, so the game starts as on a first run. The fixed
  // seed keeps the passers-by the same from run to run.
  const HostRun run = Headless(Args("--seed 7 --script '" + Script("first_session_tutorial.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Dumps(run);
  ASSERT_EQ(documents.size(), 14u) << run.out;
  std::vector<nlohmann::json> steps, records;
  // Splitting the dumps by kind loses their order across the two lists, so each is indexed on its
  // own from here: 8 tutorial states and 6 other dumps, 14 together.
  for (const auto& d : documents) (IsGuide(d) ? steps : records).push_back(d);
  ASSERT_EQ(steps.size(), 8u);

  // Step 1: the line waits half a second, a tap while it is typed shows it whole.
  EXPECT_EQ(steps[0]["key"], 1);
  EXPECT_EQ(steps[0]["canClose"], false);
  EXPECT_EQ(steps[0]["line"], "");
  EXPECT_EQ(steps[1]["key"], 1) << "a tap within the first half second ended nothing";
  EXPECT_EQ(steps[1]["typing"], true);
  EXPECT_EQ(steps[2]["typing"], false);
  EXPECT_EQ(steps[2]["line"], "啊，您就是新派来的住持吧，您终于来了。");
  // The three dumps of step 1 differ in the line's progress only; the overlay with its button
  // stays up throughout, and no arrow is shown.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(steps[i]["Mask"], true);
    EXPECT_EQ(steps[i]["Frame"], true);
    EXPECT_EQ(steps[i]["BtnNext"], true);
    EXPECT_EQ(steps[i]["Arrow"], false);
  }
  // Step 5: no overlay, only the pointer and its hint over the street.
  EXPECT_EQ(steps[3]["key"], 5);
  EXPECT_EQ(steps[3]["Mask"], false);
  EXPECT_EQ(steps[3]["BtnNext"], false);
  EXPECT_EQ(steps[3]["hint"], "点击路过的香客。");
  // Steps 7, 9, 18 and 22 cut their hole around their target: the waiting anchor in the
  // middle, the hall's button, the coin's button, the quick-task bar.
  EXPECT_EQ(steps[4]["key"], 7);
  // The sizes are halves, so the hole is 200 pixels wide and high. Its centre (540, 960) is the
  // middle of a screen of 1080 by 1920 pixels.
  EXPECT_EQ(steps[4]["hole"], (nlohmann::json{{"halfHeight", 100.0}, {"halfWidth", 100.0}, {"x", 540.0}, {"y", 960.0}}));
  EXPECT_EQ(steps[5]["key"], 9);
  EXPECT_EQ(steps[6]["key"], 18);
  EXPECT_NE(steps[6]["hole"]["x"], 540.0) << "moved over the dropped coin";
  EXPECT_EQ(steps[6]["hint"], "点击收下香客布施的钱币");
  EXPECT_EQ(steps[7]["key"], 22);
  // 240 pixels to either side of x = 800 make a hole that reaches from 560 to 1040.
  EXPECT_EQ(steps[7]["hole"]["halfWidth"], 240.0) << "the whole quick-task bar";
  EXPECT_EQ(steps[7]["hole"]["x"], 800.0) << "the bar at the right, beside the invitations";
  EXPECT_EQ(steps[7]["hole"]["y"], 203.0) << "the bar's middle, 203 pixels from the top, where a tap on it goes";

  // Step 5 points at the street, not at the waiting anchor in the middle that step 7 keeps.
  EXPECT_GT(steps[3]["hole"]["y"].get<double>(), 1200) << "over the street, where the passers-by walk";
  // Each pointer stops just short of its target's edge, on the side its hint takes, and the
  // hint lies beyond the arrow: neither covers the target. Step 18's coin is pointed at from
  // below, since its visitor stands over it; step 22's bar, high on the screen, too.
  struct Pointing {
    // This is the index into the list of dumped states, not the tutorial's own step number: 3
    // holds step 5, 5 holds step 9, 6 holds step 18 and 7 holds step 22. Index 4, step 7, is not
    // among them, since it keeps the waiting anchor and points at nothing.
    size_t step;
    bool fromBelow;
  };
  for (const Pointing& p : {Pointing{3, false}, Pointing{5, true}, Pointing{6, true}, Pointing{7, true}}) {
    const nlohmann::json& step = steps[p.step];
    SCOPED_TRACE("step " + step["key"].dump());
    ASSERT_TRUE(step.contains("pointer"));
    const double x = step["hole"]["x"], y = step["hole"]["y"];
    const double halfWidth = step["hole"]["halfWidth"], halfHeight = step["hole"]["halfHeight"];
    const double tipX = step["pointer"]["tip"]["x"], tipY = step["pointer"]["tip"]["y"];
    const nlohmann::json& hint = step["pointer"]["hintBox"];
    EXPECT_NEAR(tipX, x, 1) << "over the middle of its target";
    // Y grows downwards, so a pointer from below meets the edge at y + halfHeight and one from
    // above meets it at y - halfHeight. The distance is signed so that it is positive outside the
    // target in both cases: with the lower edge at 300 and the tip at 320 it is 20, which lies
    // between the 0 and 30 allowed.
    const double edge = p.fromBelow ? y + halfHeight : y - halfHeight;  // origin top left
    const double shortOfEdge = p.fromBelow ? tipY - edge : edge - tipY;
    EXPECT_GT(shortOfEdge, 0) << "the tip is outside the target";
    EXPECT_LT(shortOfEdge, 30) << "and next to it";
    // Measured from the tip to the nearer side of the hint's box: its top when the arrow comes
    // from below, its bottom when it comes from above.
    const double beyondTip = p.fromBelow ? hint["top"].get<double>() - tipY : tipY - hint["bottom"].get<double>();
    EXPECT_GT(beyondTip, 100) << "the hint is beyond the arrow's tail";
    // Two boxes do not overlap as soon as one lies wholly to the left, right, top or bottom of the
    // other, so one of the four comparisons is enough.
    const bool apart = hint["right"].get<double>() < x - halfWidth || hint["left"].get<double>() > x + halfWidth ||
                       hint["bottom"].get<double>() < y - halfHeight || hint["top"].get<double>() > y + halfHeight;
    EXPECT_TRUE(apart) << "the hint covers no part of the target";
  }

  // Records: before and after the purchase of step 14, before and after the coin of step
  // 18, and at the end; then the analytics.
  ASSERT_EQ(records.size(), 6u);
  const auto coins = [&](size_t i) { return std::stod(records[i]["totalCoin"].get<std::string>()); };
  // Slot 5 of the first room is the cushion's, the same slot that the shop cases read. Its count
  // of unlocked levels goes from 0 to 1 with the purchase.
  const auto cushion = [&](size_t i) { return records[i]["eqDatas_room1"][5]["unlockSecondaryNum"].get<int>(); };
  EXPECT_EQ(cushion(0), 0);
  EXPECT_EQ(cushion(1), 1) << "step 14 bought the first cushion, 10501";
  // The difference must be exactly the price of 30, so no other income or cost may fall between
  // these two dumps.
  EXPECT_EQ(coins(0) - coins(1), 30);
  for (const char* flag : {"isOkGuideStep1", "isOkGuideStep2"}) {
    EXPECT_EQ(records[0][flag], false) << flag;
    EXPECT_EQ(records[1][flag], true) << flag << " set by step 14's end";
  }
  EXPECT_EQ(records[0]["isOkGuideStep3"], true) << "set by the visitor's arrival";
  // The coins must stay the same here before they may rise in the next check: together the two
  // show that the overlay blocks a tap beside the hole and lets one inside it through.
  EXPECT_EQ(coins(2), coins(1)) << "a tap one pixel outside the coin's hole collected nothing";
  EXPECT_GT(coins(3), coins(2)) << "the tap through the hole collected the coin";
  const nlohmann::json& done = records[4];
  EXPECT_EQ(records[3]["isOkGuideStep4"], false);
  EXPECT_EQ(done["isOkGuideStep4"], true) << "step 21's end";
  EXPECT_EQ(done["isShowFastTask"], true);
  EXPECT_EQ(done["isOkGuideAllOK"], true);

  // Every step reported when it opened and when it ended; 5, 7 and 17 end by the next
  // trigger, which drops them without their end.
  std::vector<std::string> reported;
  // Each report becomes "step,phase", where 1 is the step's opening and 2 its end, so "14,2" is
  // the end of step 14. Events of other names are passed over.
  for (const auto& event : records[5])
    if (event["event"] == "newGuide") reported.push_back(event["params"][0].get<std::string>() + "," +
                                                         event["params"][1].get<std::string>());
  std::vector<std::string> expected;
  // Builds the full list in order: 22 openings and 19 ends, 41 entries. Comparing whole lists also
  // catches a step that is reported twice, left out or out of turn.
  for (int key = 1; key <= 22; ++key) {
    expected.push_back(std::to_string(key) + ",1");
    if (key != 5 && key != 7 && key != 17) expected.push_back(std::to_string(key) + ",2");
  }
  EXPECT_EQ(reported, expected);
}

TEST_F(PlayTest, ATutorialLeftBeforeItsEndBeginsAgainAtItsFirstStep) {
  const HostRun left = Headless(Args("--seed 7 --script '" + Script("tutorial_left_at_step_8.script").string() + "'"),
                                scratch.path());
  ASSERT_EQ(left.status, 0) << left.err;
  const auto before = Dumps(left);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.back()["isOkGuideStep3"], true);
  // The second run uses the same data folder and is given no record, so it meets what the first
  // run left behind. The tutorial was not finished, so the game starts over: the flag of step 3,
  // true at the end of the first run, is false again.
  const HostRun again = Headless(Args("--script '" + Script("tutorial_begins_again.script").string() + "'"), scratch.path());
  ASSERT_EQ(again.status, 0) << again.err;
  const auto after = Dumps(again);
  ASSERT_EQ(after.size(), 1u) << again.out;
  EXPECT_EQ(after[0]["isOkGuideStep3"], false) << "a fresh record";
  EXPECT_EQ(after[0]["curCustomerNum"], 0);
}

TEST_F(PlayTest, AReturningPlayersTutorialStaysClosed) {
  const HostRun run = Headless(Args("--record '" + Fixture("tutorial_done.json").string() + "' --script '" +
                                    Script("returning_player.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Dumps(run);
  ASSERT_EQ(documents.size(), 1u) << run.out;
  // The whole object is compared, so a step that is still running would fail the case through its
  // number or through the further fields that come with it.
  EXPECT_EQ(documents[0], (nlohmann::json{{"key", 0}, {"pause", false}}));
}

TEST_F(PlayTest, TheInvitationOfferAddsItsInvitationsOnlyForAWatchedVideoUpToTheCap) {
  // Each pair is the invitations held and those expected after the video. The offer adds 35: 10
  // becomes 45, while 40 would become 75 and is cut to the cap of 50.
  const std::pair<int, int> cases[] = {{40, 50}, {10, 45}};
  for (const auto& [held, after] : cases) {
    TempDir home;
    // The record is read from the fixture and only its invitations are changed, so the two rows
    // differ in nothing else.
    nlohmann::json record = nlohmann::json::parse(ReadFile(Fixture("tutorial_done.json")));
    record["cur_marketingCount"] = held;
    const fs::path fixture = home.path() / "record.json";
    std::ofstream(fixture) << record.dump();
    const HostRun run = Headless("--data-dir '" + home.path().string() + "' --language 40 --record '" + fixture.string() +
                                     "' --script '" + Script("take_the_invitation_offer.script").string() + "'",
                                 scratch.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [documents, ui] = DocumentsAndUi(run.out);
    ASSERT_EQ(documents.size(), 2u) << run.out;
    EXPECT_EQ(documents[0]["cur_marketingCount"], held) << "a video closed early gives nothing";
    EXPECT_EQ(documents[1]["cur_marketingCount"], after) << held;
    EXPECT_THAT(ui, testing::HasSubstr("OutNum/Text_OutNum active text=\"" + std::to_string(after) + "/50\""));
  }
}

namespace {

// What a run printed, in the order of its dumps: each JSON dump as it is, each `dump ui` as
// one text.
std::vector<nlohmann::json> InOrder(const std::string& out) {
  std::vector<nlohmann::json> printed;
  std::istringstream in(out);
  for (std::string line; in.peek() != EOF;) {
    // A JSON dump begins with a bracket or a brace and is read straight into a new element. The
    // getline after it takes what is left of its last line, which is normally empty and so
    // skipped, and the next peek then stands at the start of a line.
    if (in.peek() == '[' || in.peek() == '{') in >> printed.emplace_back();
    std::getline(in, line);
    if (line.empty()) continue;
    // A new text begins at the HUD panel's line, or when the element before it is a JSON dump and
    // so not a string. Other lines go on with the text already begun.
    if (line.starts_with("panel UIHudPanel ") || printed.empty() || !printed.back().is_string()) printed.emplace_back("");
    printed.back() = printed.back().get<std::string>() + line + "\n";
  }
  return printed;
}

// The walk of a visitor who comes by himself: from the street's first marker past its
// second to the temple door, in a straight line between them.
struct VisitorLane {
  // The three markers in walking order, taken from the dumped world and not written down here, so
  // a moved marker does not break the measurements.
  double x[3], y[3];

  explicit VisitorLane(const nlohmann::json& world) {
    const char* markers[] = {"Game/GameMap/Street/Born1", "Game/GameMap/Street/Born2", "Game/GameMap/Street/Door"};
    for (int i = 0; i < 3; ++i) {
      x[i] = world.at(markers[i]).at("position")[0];
      y[i] = world.at(markers[i]).at("position")[1];
    }
  }

  // How far along the walk each invited visitor on it has come, nearest the door first. One
  // who has just reached the door is still on it: his arrival is reported a frame later.
  std::vector<double> Walkers(const nlohmann::json& visitors) const {
    std::vector<double> along;
    for (const auto& v : visitors) {
      if (!v["active"].get<bool>() || !v["invited"].get<bool>()) continue;
      const double px = v["position"][0], py = v["position"][1];
      double before = 0;
      for (int i = 0; i < 2; ++i) {
        const double dx = x[i + 1] - x[i], dy = y[i + 1] - y[i], length = std::hypot(dx, dy);
        // Projects the visitor onto the stretch: t is 0 at its start and 1 at its end, and the
        // clamp keeps someone beyond an end at that end. On a stretch from (0, 0) to (10, 0) a
        // visitor at (4, 0) gives t = 40 / 100 = 0.4, so he is 4 units along it.
        const double t = std::clamp(((px - x[i]) * dx + (py - y[i]) * dy) / (length * length), 0.0, 1.0);
        // Whoever stands 0.02 units or more off the line is not walking this lane and is left out,
        // unless the other stretch fits him.
        const bool onIt = std::hypot(px - x[i] - t * dx, py - y[i] - t * dy) < 0.02;
        if (onIt) {
          along.push_back(before + t * length);
          // The second marker belongs to both stretches, so the search stops at the first that
          // fits; otherwise a visitor standing there would be counted twice.
          break;
        }
        // The second stretch starts where the first ended, so its distances have the first one's
        // length added and the results can be compared along the whole walk.
        before += length;
      }
    }
    std::sort(along.rbegin(), along.rend());
    return along;
  }
  // The street's length from the first marker to the second, where walkers keep the pace
  // they set off at (turning at the second marker costs a frame, as does arriving).
  double FirstStretch() const { return std::hypot(x[1] - x[0], y[1] - y[0]); }
};

// The visitors reported as arrived at the door by themselves, not by a tap.
long ArrivedByThemselves(const nlohmann::json& analytics) {
  return std::count_if(analytics.begin(), analytics.end(), [](const nlohmann::json& e) {
    // The braces make an array with one text, and the whole array is compared, so a customer
    // report with another value or with further ones does not count.
    return e["event"] == "customer" && e["params"] == nlohmann::json{"2"};
  });
}

}  // namespace

// The visitor offer from the main screen's button to its return: a video watched to the
// end brings a visitor by himself every 5 s for 300 s of game time, the street's own pace
// of one every 20 s afterwards, and the button back 420 s after the video.
TEST_F(PlayTest, TheVisitorOfferBringsAVisitorEveryFiveSecondsForFiveMinutesAndItsButtonReturnsAfterSeven) {
  const HostRun run = Headless(Args("--record '" + Fixture("tutorial_done.json").string() + "' --script '" +
                                    Script("take_the_visitor_offer.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<nlohmann::json> printed = InOrder(run.out);
  // The indices used below follow the script's dumps: 0 is the world; 1, 2, 12 and 13 are
  // interface texts; 3, 5, 7, 9 and 11 are visitor lists; 4, 6, 8 and 10 are the reports. A dump
  // added to the script shifts all that come after it.
  ASSERT_EQ(printed.size(), 14u) << run.out.substr(0, 2000);
  const auto ui = [&](size_t i) { return printed[i].get<std::string>(); };
  const VisitorLane lane(printed[0]);

  EXPECT_THAT(ui(1), testing::HasSubstr("Offset/Text_Num active text=\"预计前来香客：60人。\"")) << "5 minutes, one each 5 s";
  EXPECT_THAT(ui(1), testing::HasSubstr("  BtnADPeople active"));
  EXPECT_THAT(ui(2), testing::HasSubstr("  BtnADPeople inactive")) << "hidden once the video is watched";
  const std::vector<std::string> videos = Reported(printed[4], "rewardedVideo");
  ASSERT_EQ(videos.size(), 2u);
  EXPECT_TRUE(videos[0].starts_with("1,9,")) << "the visitor offer's video played";
  EXPECT_TRUE(videos[1].starts_with("2,9,")) << "and watched to its end";

  // The street sends the next visitor in the first frame more than 5 s after the last, so
  // at the script's quarter-second step they walk 5.25 units apart, at 1 unit a second.
  constexpr double kGap = 5.25;
  // Counts who has set off since dumps 3 and 4: those who arrived in the meantime, plus those
  // walking now, less those who were already walking then. With 3 more arrivals and 4 walkers now
  // against 1 before, it is 3 + 4 - 1 = 6.
  const auto comeSince = [&](size_t visitors, size_t analytics) {
    return ArrivedByThemselves(printed[analytics]) - ArrivedByThemselves(printed[4]) +
           static_cast<long>(lane.Walkers(printed[visitors]).size()) - static_cast<long>(lane.Walkers(printed[3]).size());
  };
  int pairs = 0;
  for (const size_t visitors : {5u, 7u}) {
    std::vector<double> street = lane.Walkers(printed[visitors]);
    // Only walkers before the second marker are compared, since the turn there costs a frame and
    // changes the distance to the one behind.
    std::erase_if(street, [&](double along) { return along >= lane.FirstStretch(); });
    EXPECT_GE(street.size(), 1u) << visitors;
    // The list runs from the one nearest the door backwards, so each difference is positive. The
    // pairs are counted because with a single walker this loop checks nothing, and the check after
    // it makes sure that at least one distance was measured.
    for (size_t i = 1; i < street.size(); ++i, ++pairs) EXPECT_NEAR(street[i - 1] - street[i], kGap, 0.01) << visitors;
  }
  EXPECT_GE(pairs, 1) << "two walkers seen on the street together";
  // 150 / 5.25 is 28.57, so 28 visitors have set off. At the end of the offer 300 / 5.25 is 57.14,
  // so 57, a little under the 60 the offer names, since each wait runs on to the next quarter
  // second.
  EXPECT_EQ(comeSince(5, 6), static_cast<long>(150 / kGap)) << "in the first two and a half minutes";
  EXPECT_EQ(comeSince(7, 8), static_cast<long>(300 / kGap)) << "by the offer's last moment";

  // At its end the street's own pace returns: those still walking arrive, none follows for
  // 20 s, then the next one sets off from the first marker.
  EXPECT_EQ(lane.Walkers(printed[9]), std::vector<double>{});
  // The arrivals since the offer's last moment must equal the number still walking at that moment:
  // nobody got lost on the way and nobody new set off behind them.
  EXPECT_EQ(ArrivedByThemselves(printed[10]) - ArrivedByThemselves(printed[8]),
            static_cast<long>(lane.Walkers(printed[7]).size()));
  const std::vector<double> next = lane.Walkers(printed[11]);
  ASSERT_EQ(next.size(), 1u);
  // At 1 unit a second, less than one unit along the lane means that he set off less than a second
  // ago.
  EXPECT_LT(next[0], 1);

  EXPECT_THAT(ui(12), testing::HasSubstr("  BtnADPeople inactive")) << "419 s after the video";
  EXPECT_THAT(ui(13), testing::HasSubstr("  BtnADPeople active")) << "421 s after the video";
}

TEST_F(PlayTest, TheSettingsSwitchTheMusicKeepTheDevicesLanguageAndOfferTheMonkReturnOnceADay) {
  const fs::path record = RecordOfToday({{"isOpenMonkReturn", false}}, scratch.path());
  const HostRun run = Headless(
      Args("--record '" + record.string() + "' --script '" + Script("switch_the_settings.script").string() + "'"),
      scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& out = run.out;
  // In the order the script dumps them: the screen reopened with the music off, the
  // music switched on, then off again, and the screen on the next day.
  const size_t reopened = out.find("Offset/Music/BtnRedMusic active");
  // Each search starts where the one before it ended, so the hits prove the order of the script's
  // steps and not only that the lines occur somewhere. The same music line could otherwise be
  // found in an earlier dump.
  const size_t on = out.find("GameSetting_music (string) = 1", reopened);
  const size_t off = out.find("GameSetting_music (string) = 0", on);
  const size_t nextDay = out.find("Offset/BtnMonkReturn active", off);
  ASSERT_NE(reopened, std::string::npos) << out;
  EXPECT_NE(out.find("Offset/Music/BtnGreenMusic inactive", reopened), std::string::npos);
  EXPECT_NE(on, std::string::npos) << "the red switch turned the music on";
  EXPECT_NE(off, std::string::npos) << "the green one off again";
  // The hidden button has to turn up after the screen was reopened but before the music is
  // switched on, which places it in the dump of the same day and not in a later one.
  const size_t sameDay = out.find("Offset/BtnMonkReturn inactive", reopened);
  EXPECT_LT(sameDay, on) << "no monk return on the day it was used";
  EXPECT_NE(nextDay, std::string::npos) << "offered again the next day";
  // The language buttons leave the texts in the device's language.
  EXPECT_NE(out.find("Offset/Title/Text_Title active text=\"设置\"", off), std::string::npos);
}

TEST_F(PlayTest, ADoneDishIsCollectedThreeTimesAfterAnEarnedVideo) {
  const HostRun run = Headless(Args("--record '" + Fixture("kitchen_dish_done.json").string() + "' --script '" +
                                    Script("collect_a_dish_three_times.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  ASSERT_EQ(documents.size(), 2u) << run.out;
  const nlohmann::json& record = documents[0];
  EXPECT_EQ(BagCount(record, "48"), 3);
  ASSERT_EQ(record["foodList"].size(), 1u) << "the place is free; the next dish keeps its own";
  EXPECT_EQ(record["foodList"][0]["itemId"], "49");
  const std::vector<std::string> kitchen = Reported(documents[1], "kitchen");
  // Contains asks for each report on its own, so neither their order nor other kitchen reports
  // between them matter.
  EXPECT_THAT(kitchen, testing::Contains("1,,"));
  EXPECT_THAT(kitchen, testing::Contains("2,,"));
  EXPECT_THAT(kitchen, testing::Contains("7,48,"));
}

TEST_F(PlayTest, ATeamTripSpedUpByAVideoIsBackAtOnceAndCollectedOnce) {
  const HostRun run = Headless(Args("--record '" + Fixture("beg_trip_out.json").string() + "' --script '" +
                                    Script("speed_up_and_collect_a_trip.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  ASSERT_EQ(documents.size(), 3u) << run.out;
  const nlohmann::json& record = documents[0];
  const nlohmann::json& trip = record["begData"][0];
  EXPECT_EQ(trip["IsDoing"], false);
  EXPECT_EQ(trip["CurBegNum"], 1);
  for (const auto& [item, count] : {std::pair{"33", 8}, {"31", 4}, {"20", 2}}) EXPECT_EQ(BagCount(record, item), count) << item;
  // Five minutes' rest; monk 1 sleeps in the temple's first bed, 10 % less.
  const float rests[] = {0, 270, 300, 300};
  for (int monk = 1; monk <= 3; ++monk) {
    EXPECT_EQ(record["monkDatas"][monk]["state"], 2) << monk;
    EXPECT_FLOAT_EQ(record["monkDatas"][monk]["sleepCountdown"].get<float>(), rests[monk]) << monk;
  }
  bool told = false;
  // A toast may hold more than the phrase, and other toasts may stand around it, so each one is
  // searched.
  for (const auto& toast : documents[1]) told = told || toast.get<std::string>().find("回去休息了") != std::string::npos;
  EXPECT_TRUE(told) << documents[1];
  const std::vector<std::string> beg = Reported(documents[2], "beg");
  // The list must hold exactly these two reports in this order, so a trip that is collected twice
  // would show as a further entry.
  EXPECT_THAT(beg, testing::ElementsAre("5,1", "6,1"));
}

TEST_F(PlayTest, OneMinerFillsTheStoreWithAFindEveryThirtySeconds) {
  const HostRun run = Headless(Args("--seed 3 --record '" + Fixture("miner_at_work.json").string() + "' --script '" +
                                    Script("a_miners_first_finds.script").string() + "'"),
                               scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto documents = Documents(run.out);
  ASSERT_EQ(documents.size(), 3u) << run.out;
  const auto finds = [](const nlohmann::json& record) {
    int count = 0;
    // Adds up the numbers and not the stacks, since two finds of the same item could lie in one
    // stack and would then count as one.
    for (const auto& stack : record["minerItemDatas"]) count += stack["num"].get<int>();
    return count;
  };
  EXPECT_EQ(finds(documents[0]), 0) << "nothing before thirty seconds";
  EXPECT_EQ(finds(documents[1]), 1);
  EXPECT_EQ(finds(documents[2]), 2);
  EXPECT_EQ(documents[2]["minerMonkDatas"][0]["monkId"], 1) << "still at work";
}
