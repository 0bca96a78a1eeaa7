// Begging over the save record: spots unlock with the stars, a team's and a solo trip's
// score against the targets, the solo stages, starting, speeding up and collecting.
#include <string>
#include <vector>

#include "engine/time.h"
#include "frame/currency/coin_manager.h"
#include "frame/items/item_manager.h"
#include "simulation/activities/beg/beg_manager.h"
#include "simulation/map/game_map.h"
#include "tables/beg_template.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

using E = EventUtil;

// Runs the beg manager over the save record and follows a trip through its life: StartTeam or
// StartSolo fills a slot and makes the monks busy, the map's countdown brings them back, and
// Collect pays out and sends them to rest. The slot list has a fixed layout, with the nine spots
// at indexes 0 to 8 and the solo slots at 9 to 13. Most table cases begin by replacing the user
// data, which also wipes monks, items and slots, so everything a case needs is planted after that
// and slots are fetched again. Raised events are collected in notes across cases until they are
// cleared.
class Begging : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    map = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
    notes.Listen<E::onFlushBegState, E::onFlushRoomHud>();
  }
  // Sets the length of the frame first and then runs the countdowns, which fall by that length.
  void Pass(float seconds) {
    engine::Time::BeginFrame(seconds);
    map->FlushAllCD();
  }
  static BegManager& B() { return BegManager::instance(); }
  // Monks 1..n of the monk table, free, each at its index.
  static std::vector<std::string> FreeMonks(int n) {
    std::vector<MonkData>& monks = Save().MonkDatas();
    // Drops any monks from before and puts a blank entry at index 0, so that monk i sits at index
    // i.
    monks.assign(1, MonkData{});
    std::vector<std::string> ids;
    for (int i = 1; i <= n; ++i) {
      monks.push_back(MonkData(std::to_string(i), 1));
      monks.back().state = MonkData::kFree;
      ids.push_back(std::to_string(i));
    }
    return ids;
  }
  static int Held(const std::string& id) { return ItemManager::instance().GetItemNum(id); }

  GameMap* map = nullptr;
  EventNotes notes;
};

TEST_F(Begging, SpotsUnlockAsTheStarsGrow) {
  // The first spot opens at 50 stars: 49 + 0 would stay locked, as 0 + 49 does, while 49 + 1 opens
  // it. A jump from 49 to 250 opens five at once but raises a single event. The last row gains
  // nothing, yet the spots are still counted from the 900 stars already held.
  const struct Case {
    int from, gain, unlocked;
    bool red;
  } cases[] = {{0, 49, 0, false}, {49, 1, 1, true}, {49, 201, 5, true}, {900, 0, 9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.gain));
    Save().SetMyUserData(UserData{});
    Save().SetStar(c.from);
    // Events pile up over the cases, so the count below is only right after clearing.
    notes.raised.clear();
    CoinManager::instance().AddStar(c.gain, GetItemSourceType::other, false);
    EXPECT_EQ(B().BegUnlockNum(), c.unlocked);
    EXPECT_EQ(Save().BegNewPointRed(), c.red);
    EXPECT_EQ(notes.Count(E::onFlushBegState), c.unlocked > 0 ? 1 : 0);
  }
  // Carries on from the last case, with nine spots open, and recounts with only 10 stars.
  Save().SetStar(10);
  CoinManager::instance().AddStar(0, GetItemSourceType::other, false);
  EXPECT_EQ(B().BegUnlockNum(), 9) << "fewer stars never lock a spot again";
}

TEST_F(Begging, SoloScoresPickTheirStage) {
  // A stage's upper bound belongs to it: 10 is still stage 101 and 10.5 is 102, 30 is 103 and
  // 30.01 is 104. Scores beyond the last bound stay on the last stage. A score of 0 also finds a
  // stage here, because the minimum of five is a matter for StartSolo.
  const struct Case {
    float score;
    const char* stage;
  } cases[] = {{0, "101"}, {10, "101"}, {10.5f, "102"}, {20, "102"}, {30, "103"}, {30.01f, "104"}, {5000, "104"}};
  for (const Case& c : cases) EXPECT_EQ(B().GetConfigByTotalValue_Solo(c.score)->key, c.stage) << c.score;
}

TEST_F(Begging, AFreshListHoldsNineSpotsAndFiveSoloSlots) {
  const std::vector<BegData>& slots = B().MyBegData();
  ASSERT_EQ(slots.size(), 14u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)].Id, i + 1);
  // An idle solo slot carries the first stage's id; a trip that starts replaces it with the stage
  // its score reached.
  for (int i = 9; i < 14; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)].Id, 101);
  EXPECT_FALSE(B().IsSoloBegFull());
  // Only the flag is set and no countdown, so being full depends on IsDoing and not on time left.
  for (BegData& slot : B().MyBegData()) slot.IsDoing = true;
  EXPECT_TRUE(B().IsSoloBegFull()) << "a trip back but not collected still counts";
}

TEST_F(Begging, ATeamSetsOutOnlyWhenItsScoreReachesTheTarget) {
  // Monks 1, 2 and 3 bring 4 + 3 + 7 charm; the food 48 is worth 6; spot 1 needs 20.
  const struct Case {
    std::vector<std::string> carried;
    int monks;
    bool starts;
  } cases[] = {{{}, 3, false}, {{"48"}, 3, true}, {{"48", "", "11"}, 4, true}, {{"48"}, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.carried) + " with " + std::to_string(c.monks));
    Save().SetMyUserData(UserData{});
    // Must come after the user data is replaced, which would otherwise throw these monks away.
    const std::vector<std::string> monks = FreeMonks(c.monks);
    ItemManager::instance().AddItem("48", 1, true, GetItemSourceType::other);
    ItemManager::instance().AddItem("11", 1, true, GetItemSourceType::other);
    ASSERT_EQ(B().StartTeam("1", c.carried, monks), c.starts);
    const BegData& slot = B().MyBegData()[0];
    EXPECT_EQ(slot.IsDoing, c.starts);
    if (!c.starts) {
      EXPECT_EQ(Held("48"), 1) << "nothing is used up";
      continue;
    }
    EXPECT_FLOAT_EQ(slot.CountDown, 300);
    EXPECT_EQ(*slot.OutMonkId, (std::vector<int>{1, 2, 3})) << "the first three free monks go";
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Save().MonkDatas()[static_cast<size_t>(i)].state, MonkData::kBusy);
    // Entry 4 exists only in the case with four monks, so it may be read only there.
    if (c.monks == 4) {
      EXPECT_EQ(Save().MonkDatas()[4].state, MonkData::kFree);
    }
    EXPECT_EQ(Held("48"), 0);
    EXPECT_EQ(Save().Daily_beg(), 1);
    EXPECT_EQ(Save().Cumulative_begNum(), 1);
    EXPECT_EQ(Save().CurBegNum(), 1);
    EXPECT_EQ(Analytics("beg").back(), "4,1");
  }
}

TEST_F(Begging, ASoloTripTakesTheStageOfItsScore) {
  // Monk 3 brings 7 charm; the food 11 is worth 1, 12 is 2, 16 is 4.
  const struct Case {
    std::vector<std::string> carried;
    int stage;
    float seconds;
  } cases[] = {{{}, 101, 180}, {{"16"}, 102, 540}, {{"16", "16", "16", "16"}, 103, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Save().SetMyUserData(UserData{});
    FreeMonks(3);
    ItemManager::instance().AddItem("16", 4, true, GetItemSourceType::other);
    ASSERT_TRUE(B().StartSolo(c.carried, {"3"}));
    // Index 9 is the first solo slot, which is free after the reset and so takes the trip.
    const BegData& slot = B().MyBegData()[9];
    EXPECT_EQ(slot.Id, c.stage);
    EXPECT_FLOAT_EQ(slot.CountDown, c.seconds);
    EXPECT_EQ(*slot.OutMonkId, std::vector<int>{3});
    EXPECT_EQ(Save().CurBegSoloNum(), 1);
    EXPECT_EQ(Analytics("beg").back(), "9," + std::to_string(c.stage));
  }
}

TEST_F(Begging, ASoloTripBelowFiveOrWithoutASlotCannotStart) {
  FreeMonks(16);
  Save().MonkDatas()[16].att2 = 4;  // 4 charm, no food: 4 < 5
  EXPECT_FALSE(B().StartSolo({}, {"16"}));
  // Marks only the solo slots, whose ids lie above 100, and leaves the nine spots idle. The
  // refusal can then come only from the solo side, as monk 3 with 7 charm is good enough.
  for (BegData& slot : B().MyBegData()) slot.IsDoing = slot.Id > 100;
  EXPECT_FALSE(B().StartSolo({}, {"3"})) << "every solo slot is doing";
  EXPECT_EQ(Save().MonkDatas()[3].state, MonkData::kFree);
}

TEST_F(Begging, ASpeedUpTakesTenMinutesOrEndsTheTrip) {
  // Ten minutes are 600 seconds, so 2400 becomes 1800. With 600 or less left the trip is set to
  // 0.01 instead of 0, so that the next countdown step is the one that carries it past the end.
  const struct Case {
    float left, after;
  } cases[] = {{300, 0.01f}, {600, 0.01f}, {2400, 1800}};
  for (const Case& c : cases) {
    BegData slot;
    slot.IsDoing = true;
    slot.CountDown = c.left;
    BegManager::SpeedUp(slot);
    EXPECT_FLOAT_EQ(slot.CountDown, c.after) << c.left;
  }
  BegData& trip = B().MyBegData()[0];
  trip.IsDoing = true;
  trip.CountDown = 300;
  BegManager::SpeedUp(trip);
  // A frame of 1/30 second is longer than the 0.01 left, so the countdown crosses zero here, and
  // that crossing raises the one event counted below.
  Pass(1.0f / 30);
  EXPECT_LE(trip.CountDown, 0) << "back after the next frame";
  EXPECT_EQ(notes.Count(E::onFlushBegState), 1);
}

TEST_F(Begging, CollectingPaysTheSpotTimesTheMultipleAndSendsTheMonksToRest) {
  for (const int multiple : {1, 2}) {
    SCOPED_TRACE(multiple);
    Save().SetMyUserData(UserData{});
    FreeMonks(3);
    BegData& slot = B().MyBegData()[8];  // spot 9: 61:3, 66:3, 69:3 over 70 minutes
    slot.IsDoing = true;
    // Zero or less on a slot still marked as doing means the trip is back and waits to be
    // collected.
    slot.CountDown = -4;
    slot.OutMonkId = std::vector<int>{1, 2, 3};
    for (int i = 1; i <= 3; ++i) Save().MonkDatas()[static_cast<size_t>(i)].state = MonkData::kBusy;
    notes.raised.clear();
    ASSERT_TRUE(B().Collect(slot, multiple));
    for (const char* item : {"61", "66", "69"}) EXPECT_EQ(Held(item), 3 * multiple) << item;
    // Monk 1 sleeps in the first bed a new temple has (10 % less rest); 2 and 3 have none yet.
    const float rests[] = {0, 0.9f * 70 * 60, 70 * 60, 70 * 60};
    // The rest lasts as long as the trip: 70 minutes are 4200 seconds, and monk 1 gets 3780 for
    // his bed. The multiple raises the items only, so these times are the same in both rounds.
    // Entry 0 of the array is a filler that lets the monk's number be the index.
    for (int i = 1; i <= 3; ++i) {
      const MonkData& monk = Save().MonkDatas()[static_cast<size_t>(i)];
      EXPECT_EQ(monk.state, MonkData::kResting);
      EXPECT_FLOAT_EQ(monk.sleepCountdown, rests[i]) << "monk " << i;
    }
    EXPECT_FALSE(slot.IsDoing);
    EXPECT_EQ(slot.CurBegNum, 1);
    EXPECT_EQ(notes.Count(E::onFlushBegState), 1);
    // The first Collect cleared IsDoing, so the second is refused and the item count stays as it
    // was.
    EXPECT_FALSE(B().Collect(slot, multiple)) << "a slot is collected once";
    EXPECT_EQ(Held("61"), 3 * multiple);
  }
}

TEST_F(Begging, AnOutTripCannotBeCollected) {
  FreeMonks(3);
  BegData& slot = B().MyBegData()[0];
  slot.IsDoing = true;
  // Twenty seconds are left, so the trip is still out. The refusal must leave the slot running and
  // pay nothing.
  slot.CountDown = 20;
  slot.OutMonkId = std::vector<int>{1, 2, 3};
  EXPECT_FALSE(B().Collect(slot, 1));
  EXPECT_EQ(Held("33"), 0);
  EXPECT_TRUE(slot.IsDoing);
}

}  // namespace
