// The task manager over the shipped task and visitor tables and a save record: the open
// list on a first run and across days, claiming and what it opens, every measure, the
// task dot with its first-completion report, and the visitor kinds' tasks.
#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "frame/items/item_manager.h"
#include "frame/save/equipment_data.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

// Checks tasks from opening to claim by writing the open list, the stars and the counters into the
// save, calling the manager, and reading back the record, the analytics journal, the log or the
// events. The fixture fixes the clock and the random seed, so results repeat. A TaskRedNote has to
// exist before CheckRed runs, since it hears only events sent while it lives. The visitor tests
// share this set-up and drive invitations, whose running count decides when a task is offered.
// Mentions looks for a fragment in the captured log lines.
bool Mentions(const LogCapture& log, const std::string& part) {
  const auto& lines = log.lines();
  return std::any_of(lines.begin(), lines.end(), [&](const LogCapture::Line& l) { return l.text.find(part) != std::string::npos; });
}

// Listens for the task dot's event for as long as it is in scope; shown keeps the values in order,
// so back() is the latest.
class TaskRedNote {
 public:
  TaskRedNote() { EventMgr::Register(EventUtil::onFlushTaskRed, this, &TaskRedNote::On); }
  ~TaskRedNote() { EventMgr::Unregister(EventUtil::onFlushTaskRed, this, &TaskRedNote::On); }
  // The event holds this object's address, so a copy would unregister a listener that was never
  // registered.
  TaskRedNote(const TaskRedNote&) = delete;
  TaskRedNote& operator=(const TaskRedNote&) = delete;
  std::vector<bool> shown;

 private:
  void On(bool red) { shown.push_back(red); }
};

class Tasks : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // 03:00 UTC with an offset of eight hours is 11:00 local time, well away from midnight, so no
    // day changes during a test.
    engine::WallClock::SetFake(std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{3},
                               std::chrono::hours{8});
    engine::Random::Seed(20);
  }
  void TearDown() override {
    engine::WallClock::UseSystem();
    MapTest::TearDown();
  }
  static TaskManager& Manager() { return TaskManager::instance(); }
  // Needs a list in the record; with none the dereference is undefined, so the test of an old
  // record asks the manager instead.
  static std::vector<std::string>& Open() { return *Save().CurTasks(); }
  static void OpenOnly(std::vector<std::string> keys) { Save().CurTasks() = std::move(keys); }
  static std::vector<std::string> Dailies(const std::vector<std::string>& keys) {
    std::vector<std::string> daily;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(daily), [](const std::string& k) { return k.size() == 1; });
    return daily;
  }
};

// The first step of each achievement line, in the order a new list opens them; later steps open by
// claiming, as 2002 does after 2001.
const std::vector<std::string> kAchievementRoots = {"2001", "2007", "2013", "2019", "2025", "2030",
                                                     "2035", "2041", "2046", "2051", "2056"};

TEST_F(Tasks, AFirstRunOpensEveryLineAndTheDaysDeal) {
  Manager().Init();
  Save().RefreshDaliyInfo();
  const std::vector<std::string>& open = Open();
  // 11 achievement roots + 1 quick step + 6 dailies = 18, with the dailies at the end.
  ASSERT_EQ(open.size(), 18u);
  std::vector<std::string> lines(open.begin(), open.begin() + 12);
  std::vector<std::string> expected = kAchievementRoots;
  expected.push_back("3001");
  EXPECT_EQ(lines, expected) << "the eleven achievement roots, then the quick chain's first step";
  const std::vector<std::string> daily(open.begin() + 12, open.end());
  EXPECT_EQ(daily.front(), "1");
  EXPECT_EQ(daily.back(), "8");
  EXPECT_TRUE(std::is_sorted(daily.begin(), daily.end())) << "in table order";
  EXPECT_EQ(Manager().GetCurTasksByType(TaskType::fast), std::vector<std::string>{"3001"});
  EXPECT_EQ(Manager().GetCurTasksByType(TaskType::daily), daily);
  EXPECT_EQ(Manager().GetCurTasksByType(TaskType::achievement), kAchievementRoots);
}

TEST_F(Tasks, TheDailyDrawFollowsTheGamesSeed) {
  // Seeds anew and starts from all eight keys on every call, so the result depends on the seed
  // alone.
  const auto draw = [](std::uint64_t seed) {
    engine::Random::Seed(seed);
    std::vector<std::string> keys = {"1", "2", "3", "4", "5", "6", "7", "8"};
    TaskManager::instance().DayTaskFilter(keys);
    return keys;
  };
  std::set<std::vector<std::string>> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const std::vector<std::string> keys = draw(seed);
    EXPECT_EQ(keys, draw(seed)) << "seed " << seed << " draws the same two again";
    ASSERT_EQ(keys.size(), 6u) << "two distinct keys go";
    EXPECT_EQ(keys.front(), "1");
    EXPECT_EQ(keys.back(), "8");
    seen.insert(keys);
  }
  // Two of the six middle keys go, which allows 15 pairs; more than three among 12 seeds shows
  // that the seed counts without fixing which pairs come.
  EXPECT_GT(seen.size(), 3u) << "other seeds draw other pairs";
}

TEST_F(Tasks, ClaimingClosesTheTaskAndOpensWhatFollowsIt) {
  const struct {
    const char* key;
    std::vector<std::string> opened;
  } claims[] = {{"2001", {"2002"}}, {"2006", {}}, {"3014", {"3015"}}, {"2056", {"2057"}}};
  // "5" is a bystander that must stay: claiming 2001 turns {5, 2001} into {5, 2002}, and claiming
  // 2006, the end of its line, leaves {5}.
  for (const auto& claim : claims) {
    OpenOnly({"5", claim.key});
    EXPECT_TRUE(Manager().TaskGetReward(claim.key, false)) << claim.key;
    std::vector<std::string> expected = {"5"};
    expected.insert(expected.end(), claim.opened.begin(), claim.opened.end());
    EXPECT_EQ(Open(), expected) << claim.key;
    EXPECT_FALSE(Manager().TaskGetReward(claim.key, false)) << claim.key << ": a second claim";
    EXPECT_EQ(Open(), expected) << claim.key << ": nothing opens twice";
  }
}

TEST_F(Tasks, OpeningAQuickStepRestartsTheCounterItMeasures) {
  // Leftovers of an earlier step; without the restart six old plantings would count towards step
  // 3015.
  Save().SetCurCustomerFarmNum(6);
  Save().SetCurCustomerFarm_itemId(12);
  OpenOnly({"3014"});
  Manager().TaskGetReward("3014", true);
  EXPECT_EQ(Save().CurCustomerFarmNum(), 0);
  EXPECT_EQ(Save().CurCustomerFarm_itemId(), 30) << "step 3015 plants item 30";
  EXPECT_EQ(Manager().GetNumByCondition("farmFast", 30, 0), 0);
}

TEST_F(Tasks, TheRatingIsAskedForWhenItsQuickStepIsClaimed) {
  // A store of its own keeps a flag set elsewhere out of the test; it is closed while the
  // directory is still in scope.
  TempDir store;
  ASSERT_TRUE(engine::Prefs::Open(store.path()));
  OpenOnly({"3066"});
  Manager().TaskGetReward("3066", true);
  // Claiming 3066 alone asks for nothing; the flag turns to 1 with the claim of 3067.
  EXPECT_EQ(engine::Prefs::GetInt("first_rate_show"), 0);
  Manager().TaskGetReward("3067", true);
  EXPECT_EQ(engine::Prefs::GetInt("first_rate_show"), 1);
  engine::Prefs::Close();
}

TEST_F(Tasks, ClaimingTheDailyAllMarksItDoneForTheDay) {
  OpenOnly({"1", "2"});
  Manager().TaskGetReward("1", false);
  EXPECT_EQ(*Save().CurTasks_complete(), std::vector<std::string>{"1"});
  EXPECT_FALSE(Manager().TaskGetReward("1", false));
  EXPECT_EQ(*Save().CurTasks_complete(), std::vector<std::string>{"1"}) << "marked once";
}

TEST_F(Tasks, AnEmptiedListStartsAgainFromEveryRootTask) {
  Manager().Init();
  Save().RefreshDaliyInfo();
  // 2006 has no follower, so claiming it is what empties the list.
  OpenOnly({"2006"});
  Manager().TaskGetReward("2006", false);
  // Read from the record, because a query to the manager would fill the list again.
  EXPECT_TRUE(Open().empty()) << "claiming leaves the list empty";
  EXPECT_EQ(Manager().GetCurTasksByType(TaskType::achievement), kAchievementRoots) << "the next query opens the roots";
  EXPECT_EQ(Manager().GetCurTasksByType(TaskType::fast), std::vector<std::string>{"3001"});
  const std::vector<std::string> daily = Manager().GetCurTasksByType(TaskType::daily);
  EXPECT_EQ(daily.size(), 6u) << "the dailies drawn again";
  EXPECT_EQ(Open().size(), kAchievementRoots.size() + 1 + daily.size()) << "kept as the open list";
}

TEST_F(Tasks, AnOldRecordWithoutAListGetsTheInitialOne) {
  Save().CurTasks() = std::nullopt;
  EXPECT_EQ(Manager().GetCurTasks().size(), 18u);
  // The initial list ends with the quick step; after a day's refresh the dailies come last
  // instead.
  EXPECT_EQ(Manager().GetCurTasks().back(), "3001");
}

TEST_F(Tasks, EveryConditionMeasuresItsCounter) {
  using Setup = std::function<void(UserDataManager&)>;
  // The id picks what is measured where a condition needs it: with rooms 1, 2 and 4 unlocked,
  // buyRoom gives 1 for room 4 and 0 for room 5, a yes or no and not a count of rooms.
  const struct {
    const char* condition;
    int id;
    Setup setup;
    float expected;
  } cases[] = {
      {"dAll", 0, [](UserDataManager& s) { s.SetDaily_taskNum(3); }, 3},
      {"dCustomer", 0, [](UserDataManager& s) { s.SetDaily_customerNum(12); }, 12},
      {"dBeg", 0, [](UserDataManager& s) { s.SetDaily_beg(2); }, 2},
      {"dTower1", 0, [](UserDataManager& s) { s.SetDaily_tower1(1); }, 1},
      {"dTower2", 0, [](UserDataManager& s) { s.SetDaily_tower2(4); }, 4},
      {"dTower3", 0, [](UserDataManager& s) { s.SetDaily_tower3(5); }, 5},
      {"dFarm", 0, [](UserDataManager& s) { s.SetDaily_farm(6); }, 6},
      {"dGift", 0, [](UserDataManager& s) { s.SetDaily_gift(7); }, 7},
      {"star", 0, [](UserDataManager& s) { s.MyUserData().star = 76; }, 76},
      {"money", 0, [](UserDataManager& store) { store.SetCoinsEarned(BigDecimal("123456")); }, 123456},
      {"outAll", 0, [](UserDataManager& s) { s.SetTotalCustomerNum(40); }, 40},
      {"room", 0, [](UserDataManager& s) { s.SetCumulative_equipNum(9); }, 9},
      {"upFarm", 0, [](UserDataManager& s) { s.SetMinerLv(3); }, 3},
      {"begAll", 0, [](UserDataManager& s) { s.SetCumulative_begNum(8); }, 8},
      {"ad", 0, [](UserDataManager& s) { s.SetCondition_rewardAd_num(11); }, 11},
      // The lifetime tower lines are named crosswise: "tower1All" is the drum tower's.
      {"tower1All", 0, [](UserDataManager& s) { s.SetCumulative_tower1Num(1); s.SetCumulative_tower2Num(5); }, 5},
      {"tower2All", 0, [](UserDataManager& s) { s.SetCumulative_tower1Num(1); s.SetCumulative_tower2Num(5); }, 1},
      {"tower3All", 0, [](UserDataManager& s) { s.SetCumulative_tower3Num(2); }, 2},
      {"buyRoom", 4, [](UserDataManager& s) { s.UnlockRoomIds() = {1, 2, 4}; }, 1},
      {"buyRoom", 5, [](UserDataManager& s) { s.UnlockRoomIds() = {1, 2, 4}; }, 0},
      {"getItem", 55, [](UserDataManager&) { ItemManager::instance().AddItem("55", 3, true, GetItemSourceType::other); }, 3},
      {"out", 0, [](UserDataManager& s) { s.SetCurCustomerNum(2); }, 2},
      {"farmFast", 30, [](UserDataManager& s) { s.SetCurCustomerFarmNum(1); }, 1},
      {"tower1Fast", 0, [](UserDataManager& s) { s.SetCurCustomerTower1(1); }, 1},
      {"tower2Fast", 0, [](UserDataManager& s) { s.SetCurCustomerTower2(2); }, 2},
      {"tower3Fast", 0, [](UserDataManager& s) { s.SetCurCustomerTower3(3); }, 3},
      {"giftFast", 0, [](UserDataManager& s) { s.SetCurSendGiftNum(4); }, 4},
      {"begFast", 0, [](UserDataManager& s) { s.SetCurBegNum(5); }, 5},
      {"begFastSolo", 0, [](UserDataManager& s) { s.SetCurBegSoloNum(6); }, 6},
      {"upFarmAll", 0, [](UserDataManager& s) { s.FarmFieldDatas()[2].lv = 4; }, 4},
      {"farmLv", 2, [](UserDataManager& s) { s.FarmFieldDatas()[1].lv = 2; s.FarmFieldDatas()[3].lv = 3; }, 2},
      // Placeholders that keep a later monk at its index (a bed bought before the one
      // below it) are not monks: the list's length less one would count them as owned.
      {"monk", 0, [](UserDataManager& s) { s.MonkDatas() = {MonkData(), MonkData("1", 1), MonkData(), MonkData("3", 1)}; }, 2},
  };
  for (const auto& c : cases) {
    // A blank record for each case, so a counter set by an earlier one cannot supply the number.
    Save().SetMyUserData(UserData{});
    UserDataManager::instance().SetCoinsEarned(BigDecimal("0"));
    c.setup(Save());
    EXPECT_FLOAT_EQ(Manager().GetNumByCondition(c.condition, c.id, 0), c.expected) << c.condition << " " << c.id;
  }
}

TEST_F(Tasks, EquipmentCountsOnceItsSlotHasTheLevel) {
  // 10601: room 1, slot 6, level 1.
  std::vector<EquipmentData> slots(6);
  // Six entries are slots 0 to 5, so slot 6 lies past the end and has to count as not bought.
  Save().SetEqDatas_room1(slots);
  EXPECT_EQ(Manager().GetNumByCondition("buyEquip", 10601, 0), 0) << "room 1 has no slot 6";
  slots.emplace_back();
  Save().SetEqDatas_room1(slots);
  EXPECT_EQ(Manager().GetNumByCondition("buyEquip", 10601, 0), 0) << "slot 6 without a level";
  slots[6].unlockSecondaryNum = 1;
  Save().SetEqDatas_room1(slots);
  EXPECT_EQ(Manager().GetNumByCondition("buyEquip", 10601, 0), 1);
  EXPECT_EQ(Manager().GetNumByCondition("buyEquip", 10602, 0), 0) << "level 2 not bought yet";
}

TEST_F(Tasks, AnUnknownConditionLogsAndCountsNothing) {
  EXPECT_EQ(Manager().GetNumByCondition("tower4All", 0, 0), 0);
  EXPECT_TRUE(Mentions(log, "这个真没有:tower4All"));
}

TEST_F(Tasks, TheDotLightsForClaimableDailiesAndAchievementsAndReportsEachFirstCompletionOnce) {
  // red is the dot expected once the task is complete. The quick task 3002 reports its completion
  // like the others but leaves the dot dark.
  const struct {
    const char* key;
    std::function<void(UserDataManager&)> complete;
    bool red;
  } cases[] = {
      {"3", [](UserDataManager& s) { s.SetDaily_beg(3); }, true},
      {"2001", [](UserDataManager& s) { s.MyUserData().star = 5000; }, true},
      {"3002", [](UserDataManager& s) { s.UnlockRoomIds() = {1, 2}; }, false},  // the main screen marks quick tasks
  };
  for (const auto& c : cases) {
    Save().SetMyUserData(UserData{});
    AnalyticsJournal::Clear();
    OpenOnly({c.key});
    TaskRedNote note;
    // The first call, before completion, has to leave the dot dark and report nothing; the single
    // report below comes from the second call.
    Manager().CheckRed();
    ASSERT_FALSE(note.shown.empty());
    EXPECT_FALSE(note.shown.back()) << c.key << " is not complete yet";
    c.complete(Save());
    Manager().CheckRed();
    EXPECT_EQ(note.shown.back(), c.red) << c.key;
    const std::vector<std::string> reported = Analytics("task");
    ASSERT_EQ(reported.size(), 1u) << c.key << ": once, however often the dot is worked out";
    // A prefix test: for key 3 the entry has to start with "3,3,", and what follows is left open.
    EXPECT_EQ(reported[0].rfind(std::string(c.key) + ",3,", 0), 0u) << reported[0];
  }
}

TEST_F(Tasks, AClaimedDailyAllNoLongerLightsTheDot) {
  OpenOnly({"1"});
  Save().SetDaily_taskNum(5);
  // The key is still open and the counter stands at 5; with the key in the completed list the dot
  // stays dark even so.
  Save().CurTasks_complete() = std::vector<std::string>{"1"};
  TaskRedNote note;
  Manager().CheckRed();
  EXPECT_FALSE(note.shown.back());
}

// ---- visitor tasks ----

class VisitorTasks : public Tasks {
 protected:
  static void Invite(const std::string& kind, int times) {
    for (int i = 0; i < times; ++i) TaskManager::instance().AddCustomerClickCount(kind);
  }
  // The kinds whose task was offered, in order.
  std::vector<std::string> Offers() const {
    std::vector<std::string> kinds;
    for (const to_open::CustomerTaskOffer& offer : ui.OpenedOf<to_open::CustomerTaskOffer>()) kinds.push_back(offer.customerId);
    return kinds;
  }
};

TEST_F(VisitorTasks, BelowTheNeededStarsNoInvitationCounts) {
  // One short of the 76 the next test uses, so even 30 invitations leave the count at 0.
  Save().MyUserData().star = 75;
  Invite("1", 30);
  EXPECT_EQ(Manager().CustomerClickNumForTask(), 0);
  EXPECT_TRUE(Offers().empty());
}

TEST_F(VisitorTasks, TheTwelfthCountedInvitationOffersItsKindsTask) {
  Save().MyUserData().star = 76;
  // 11 + 1 = 12: the eleventh offers nothing, and the twelfth offers and sets the count back to 0.
  Invite("1", 11);
  EXPECT_TRUE(Offers().empty());
  Invite("1", 1);
  EXPECT_EQ(Offers(), std::vector<std::string>{"1"});
  EXPECT_EQ(Manager().CustomerClickNumForTask(), 0) << "the count starts again after an offer";
}

TEST_F(VisitorTasks, AnAcceptedKindCountsButTheNextUnacceptedKindGetsTheOffer) {
  Save().MyUserData().star = 100;
  Manager().CurCustomerIds_Task() = {"1"};
  Invite("1", 14);
  EXPECT_EQ(Manager().CustomerClickNumForTask(), 14);
  EXPECT_TRUE(Offers().empty());
  // The count stood at 14, past the twelve needed, so a single invitation of kind 2 is enough; the
  // offer comes at twelve or more, not just at twelve.
  Invite("2", 1);
  EXPECT_EQ(Offers(), std::vector<std::string>{"2"});
  EXPECT_EQ(Manager().CustomerClickNumForTask(), 0);
}

TEST_F(VisitorTasks, NoOfferForAKindAtTheTopLevelOrWithFiveTasksHeld) {
  Save().MyUserData().star = 100;
  Manager().GetCTDataById("3").lv = TaskManager::CustomerMaxLv;
  Invite("3", 20);
  EXPECT_EQ(Manager().CustomerClickNumForTask(), 0);
  // Five held tasks are the limit, so invitations of kind 7, neither accepted nor at the top
  // level, aren't counted.
  Manager().CurCustomerIds_Task() = {"1", "2", "4", "5", "6"};
  Invite("7", 20);
  EXPECT_EQ(Manager().CustomerClickNumForTask(), 0);
  EXPECT_TRUE(Offers().empty());
}

TEST_F(VisitorTasks, RecordsAreMadeOnlyWhenAskedFor) {
  EXPECT_EQ(Manager().GetLv_CT("5"), 0);
  EXPECT_TRUE(Manager().CustomerTaskDatas().empty()) << "reading a level makes no record";
  EXPECT_FLOAT_EQ(Manager().GetGainByCustomerId("5"), 0) << "level 0 adds the first entry";
  // Asking for the record creates it at level 0; asking again below finds the same one, so the
  // list stays at one entry.
  CustomerTaskData& made = Manager().GetCTDataById("5");
  EXPECT_EQ(made.lv, 0);
  EXPECT_EQ(made.exp, 0);
  EXPECT_EQ(*made.gotRewardInfos, std::vector<bool>(4, false));
  Manager().GetCTDataById("5");
  EXPECT_EQ(Manager().CustomerTaskDatas().size(), 1u);
}

TEST_F(VisitorTasks, TheLevelsCoinsAndALevelFromOutsideTheLadder) {
  const struct {
    int lv;
    float coins;
    bool logged;
  } levels[] = {{0, 0, false}, {2, 4, false}, {4, 8, false}, {7, 8, true}, {-2, 0, true}};
  // Levels outside the ladder are held to its ends and logged: 7 counts as 4 and gives 8 coins, −2
  // counts as 0 and gives none.
  for (const auto& l : levels) {
    Manager().CustomerTaskDatas().clear();
    Manager().GetCTDataById("1").lv = l.lv;
    // Cleared after the level is set, so only the query's own line can match.
    log.Clear();
    EXPECT_FLOAT_EQ(Manager().GetGainByCustomerId("1"), l.coins) << l.lv;
    EXPECT_EQ(Mentions(log, "outside 0 to 4"), l.logged) << l.lv;
  }
}

TEST_F(VisitorTasks, AnAcceptedTaskIsReadyWhenTheBagHoldsItsItems) {
  // Kind 1 needs 3 of item 21 at level 1.
  Manager().GetCTDataById("1").lv = 1;
  ItemManager::instance().AddItem("21", 3, true, GetItemSourceType::other);
  EXPECT_FALSE(Manager().CheckCustomerTaskRed()) << "not accepted";
  // 3 − 1 = 2 items, one short of what kind 1 needs, so accepting the task isn't enough yet.
  ItemManager::instance().UseItem("21", 1, true, UseItemSourceType::other);
  Manager().CurCustomerIds_Task() = {"1"};
  EXPECT_FALSE(Manager().CheckCustomerTaskRed());
  ItemManager::instance().AddItem("21", 1, true, GetItemSourceType::other);
  EXPECT_TRUE(Manager().CheckCustomerTaskRed());
  TaskRedNote note;
  Manager().CheckRed();
  EXPECT_TRUE(note.shown.back()) << "a visitor task to hand in lights the task dot";
  Manager().GetCTDataById("1").lv = TaskManager::CustomerMaxLv;
  // The bag still holds three items and the task is still accepted; the level alone decides.
  EXPECT_FALSE(Manager().CheckCustomerTaskRed()) << "the top level asks for nothing";
}

}  // namespace
