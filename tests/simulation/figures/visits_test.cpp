// A visit from the temple door: the room choice, the line, the play, the payment by
// coin area, the coins collected by one tap and the way back into the pool.
#include <deque>

#include "engine/skeleton_animation.h"
#include "engine/time.h"
#include "frame/currency/coin_manager.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/figures/customer_behaviour_mgr.h"
#include "simulation/figures/visit_rules.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/map_random.h"
#include "tests/simulation/figures/visit_fixture.h"

namespace {

// Checks a visitor's visit in two ways: some tests call a single step directly, such as the room
// choice, the payment or a coin drop, while others run the harness clock and watch the visitor
// change state. On top of the fixture's street and rooms, only step 1 is owned at the start, so a
// test that needs other rooms calls Own itself. Random choices go through MapRandom::Int, which
// Draws replaces with a queue held in the fixture. Payments end up as coins on the entrance, and
// the tests read them back through LyingCoins.
class Visits : public VisitTest {
 protected:
  void SetUp() override {
    VisitTest::SetUp();
    Own({1});
  }
  // The room draws answer these, in order.
  void Draws(std::vector<int> draws) {
    // Replaces what an earlier call left over, so each case of a loop starts with its own queue.
    draws_.assign(draws.begin(), draws.end());
    // Values are handed out in the order of the calls, whatever range is asked for. A changed
    // order of draws therefore shows up as a wrong room or as a value out of range.
    MapRandom::Int = [this](int min, int max) {
      EXPECT_FALSE(draws_.empty()) << "a draw more than expected";
      // The failure is already noted; returning min lets the test go on without calling front() on
      // an empty deque, which is undefined.
      if (draws_.empty()) return min;
      const int draw = draws_.front();
      draws_.pop_front();
      // The upper bound is exclusive, as in the game's own ranges: a queued 99 needs a max of at
      // least 100.
      EXPECT_TRUE(draw >= min && draw < max);
      return draw;
    };
  }
  // Catches the opposite error to the one in the lambda: a choice that made fewer draws than
  // queued.
  bool AllDrawn() const { return draws_.empty(); }
  // A visitor that has just walked in through the temple door; the walk to its room and
  // the pause before it enters are over once it stands in the room's view.
  Customer* InRoomView(bool ownGuideStep4 = true) {
    // Without this step, a play in room 1 lasts half as long, so tests that don't care about the
    // guide leave it set.
    Save().SetIsOkGuideStep4(ownGuideStep4);
    Customer* visitor = VisitorAtDoor();
    // The 1 does not fix the room the visitor ends up in: the small hall test reaches room 9
    // through this same call.
    visitor->ArriveToRoom(1);
    // Room n lies around x = 100 * n while the street and the court stay at 10 or less, so passing
    // 50 means the visitor has reached a room. EXPECT is used because an ASSERT returns without a
    // value and would not compile in a function that returns a pointer.
    EXPECT_TRUE(harness.StepUntil([&] { return visitor->transform().position().x > 50; }, 60 * 30));
    return visitor;
  }
  std::deque<int> draws_;
};

// With all three rooms owned, one draw decides: 32 gives room 1, 33 and 66 room 5, 67 and 99 room
// 13. When 67 falls on an unowned room 13, a second draw splits the visitors at 50 between rooms 1
// and 5. When the draw falls on an unowned room 5, the visitor goes to room 1 with no further
// draw, as {1, 16} with 33 shows.
TEST_F(Visits, TheDrawSendsAVisitorToRoomOneFiveOrThirteenByTheStepsOwned) {
  struct Case {
    std::vector<int> steps;
    std::vector<int> draws;
    int room;
  } const cases[] = {
      {{1, 9, 16}, {32}, 1},     {{1, 9, 16}, {33}, 5},     {{1, 9, 16}, {66}, 5},
      {{1, 9, 16}, {67}, 13},    {{1, 9, 16}, {99}, 13},    {{1, 9}, {67, 49}, 1},
      {{1, 9}, {67, 50}, 5},     {{1, 16}, {33}, 1},        {{1}, {67, 50}, 1},
  };
  for (const Case& c : cases) {
    Own(c.steps);
    Draws(c.draws);
    Customer* visitor = VisitorAtDoor();
    EXPECT_EQ(visitor->GetRandomRoomId(), c.room) << "first draw " << c.draws[0];
    EXPECT_TRUE(AllDrawn()) << "first draw " << c.draws[0];
    EXPECT_EQ(visitor->MyPointIndex, -1) << "no point is taken for a room with a line";
  }
}

TEST_F(Visits, GuestRoomsAndTheSmallHallsTakeTheirFreePointsFirstInTheirOrder) {
  // The fixture builds no rooms 2 and 3, so they are added here with one point each; one visitor
  // then fills each of them.
  AddRoom(2, 1);
  AddRoom(3, 1);
  Own({1, 3, 6, 11, 13});
  // A single draw is queued for five visitors. The first four must get their rooms without
  // drawing, or the fifth would find the queue empty and fail.
  Draws({10});
  std::vector<int> rooms;
  // The choice itself takes the point in these rooms: nobody walks anywhere here, yet the next
  // visitor already finds the room full and moves on. The fifth falls through to the draw, where
  // 10 means room 1.
  for (int i = 0; i < 5; ++i) rooms.push_back(VisitorAtDoor()->GetRandomRoomId());
  EXPECT_EQ(rooms, (std::vector<int>{2, 3, 9, 11, 1}));
  for (int room : {2, 3, 9, 11}) EXPECT_TRUE(Room(room)->IsFull()) << "room " << room;
}

// Halving needs both conditions: room 5 without the fourth step still gives the full 10 seconds.
// The sleeping time of 30 does not depend on the step, as room 9 with it and room 11 without it
// show.
TEST_F(Visits, APlayLastsTheKowtowTimeHalvedInRoomOneBeforeTheFourthStepOrTheSleepingTime) {
  struct Case {
    int room;
    bool step4;
    float seconds;
  } const cases[] = {{1, false, 5}, {1, true, 10}, {5, false, 10}, {13, true, 10}, {9, true, 30}, {11, false, 30}};
  for (const Case& c : cases) EXPECT_EQ(visit_rules::PlaySeconds(c.room, c.step4), c.seconds) << "room " << c.room;
}

// The area number is the room number times ten plus a group. In room 1, points 0 to 2 are group 1,
// points 3 and 4 group 2 and point 5 group 3, so point 4 gives 12. Room 5 has its last border
// between points 5 and 6. Rooms 2, 9 and 13 use group 0, so room 13 gives 130 even at point 7.
TEST_F(Visits, ACoinFallsIntoTheAreaOfItsRoomAndPoint) {
  struct Case {
    int room, point, area;
  } const cases[] = {{1, 0, 11}, {1, 2, 11}, {1, 3, 12}, {1, 4, 12},  {1, 5, 13},  {5, 2, 51},
                     {5, 4, 52}, {5, 5, 52}, {5, 6, 53}, {2, 0, 20},  {9, 0, 90},  {13, 7, 130}};
  for (const Case& c : cases) {
    Customer* visitor = VisitorAtDoor();
    // Room and point are set by hand, so the payment can be checked without a walk or a play
    // before it.
    visitor->RoomId = c.room;
    visitor->MyPointIndex = c.point;
    visitor->PlayComplete(true);
    ASSERT_FALSE(entrance->CurMoneyScripts.empty());
    EXPECT_EQ(entrance->CurMoneyScripts.back()->MyAreaId, c.area) << "room " << c.room << " point " << c.point;
  }
}

TEST_F(Visits, AVisitPaysItsRoomsEquipmentAndTheBonusOfItsKindsTaskLevelAsPlainDigits) {
  Buy(1, {5});  // the first cushion: 30 a visit
  // The expected sum starts from the manager's own answer, so the check follows the equipment
  // table if its numbers change.
  const int equipment = static_cast<int>(CoinManager::instance().GetGainByRoomId(1));
  // A gain of zero would leave just the bonus to compare and hide a missing equipment part.
  ASSERT_GT(equipment, 0);
  // The kind's task ladder adds 0, 2, 4, 6 and 8 coins at levels 0 to 4; a saved level
  // beyond the ladder pays as its top.
  const struct Case {
    int level;
    int bonus;
  } cases[] = {{0, 0}, {1, 2}, {2, 4}, {4, 8}, {7, 8}};
  // If the payment read this level by mistake, the first case would show 8 coins too many.
  TaskManager::instance().GetCTDataById("2").lv = 4;  // another kind's level pays nothing here
  Customer* visitor = VisitorAtDoor();
  visitor->RoomId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TaskManager::instance().GetCTDataById("1").lv = c.level;
    visitor->PlayComplete(true);
    EXPECT_EQ(LyingCoins(*entrance).back()->gain_.ToString(), std::to_string(equipment + c.bonus));
  }
  const size_t lying = LyingCoins(*entrance).size();
  visitor->PlayComplete(false);
  EXPECT_EQ(LyingCoins(*entrance).size(), lying) << "no gain, no coin";
}

TEST_F(Visits, OneTapOnALandedCoinCollectsEveryCoinOfItsAreaShowsTheSumOnceAndAFallingOneIgnoresIt) {
  struct Shown {
    void Number(engine::Transform* at, std::string amount) {
      anchors.push_back(at);
      amounts.push_back(amount);
    }
    std::vector<engine::Transform*> anchors;
    std::vector<std::string> amounts;
  } shown;
  EventMgr::Register(EventUtil::onShowHudNumber, &shown, &Shown::Number);
  EventNotes notes;
  notes.Listen<EventUtil::onNotifyGuideEnd, EventUtil::onCoinChanged>();
  // Kept as text, a copy that later changes to the save record can't reach.
  const std::string before = UserDataManager::instance().Coins().ToString();
  entrance->ShowMoneyEffect({1, 0, 0}, BigDecimal("100"), 11);
  entrance->ShowMoneyEffect({2, 0, 0}, BigDecimal("20"), 11);
  entrance->ShowMoneyEffect({3, 0, 0}, BigDecimal("7"), 12);
  MoneyScript* tapped = LyingCoins(*entrance)[0];
  // A tap during the fall must leave the coins lying and must not end the guide step either.
  tapped->OnClick();
  EXPECT_EQ(LyingCoins(*entrance).size(), 3u) << "still falling: the tap does nothing";
  EXPECT_EQ(notes.Count(EventUtil::onNotifyGuideEnd), 0);
  // The small extra time takes the first three coins surely past the end of their fall.
  harness.Seconds(MoneyScript::kFallSeconds + 0.05f);
  entrance->ShowMoneyEffect({4, 0, 0}, BigDecimal("3"), 11);  // still falling, but of the area
  tapped->OnClick();
  // 100 + 20 + 3 from area 11, with the late coin included; the 7 of area 12 is left out.
  EXPECT_EQ(shown.amounts, (std::vector<std::string>{"123"}));
  EXPECT_EQ(shown.anchors, (std::vector<engine::Transform*>{&tapped->transform()}));
  // Three coins are taken, but the balance changes in one go, so listeners hear of it once.
  EXPECT_EQ(notes.Count(EventUtil::onCoinChanged), 1);
  EXPECT_EQ(notes.Count(EventUtil::onNotifyGuideEnd), 1);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), (BigDecimal(before) + BigDecimal("123")).ToString());
  ASSERT_EQ(LyingCoins(*entrance).size(), 1u);
  EXPECT_EQ(LyingCoins(*entrance)[0]->MyAreaId, 12);
  EXPECT_FALSE(GlobalManager::instance().PickupMoney(11, nullptr, true)) << "nothing of area 11 is left";

  // Collected coins rise, switch off and are dropped again, the first of them first.
  const engine::Vector3 landed = tapped->transform().position();
  // After the rise the coin is only switched off, not destroyed, which is why the pointer can
  // still be read below.
  harness.Seconds(MoneyScript::kRiseSeconds + 0.05f);
  EXPECT_FALSE(tapped->gameObject().activeSelf());
  EXPECT_NEAR(tapped->transform().position().y - landed.y, 0.1f, 1e-3f);
  entrance->ShowMoneyEffect({5, 0, 0}, BigDecimal("1"), 11);
  // The same object comes back: its name keeps the number of its first use, while its place among
  // the children moves to the end.
  EXPECT_EQ(LyingCoins(*entrance).back(), tapped);
  EXPECT_EQ(entrance->particleNode_->children().back().get(), &tapped->gameObject()) << "the reused one goes last";
  EXPECT_EQ(tapped->gameObject().name(), "moneyEffect_0");
}

// Nobody collects in a game left open for hours: past a few coins of one area, a drop adds
// its gain to the first of them, and one tap still pays the whole sum.
TEST_F(Visits, CoinsNobodyCollectsGatherIntoAFewOfEachArea) {
  const std::string before = UserDataManager::instance().Coins().ToString();
  // Drops 1 to 4 lie as coins of their own. Drops 5 to 10 add 45 to the first, which then holds 1
  // + 45 = 46.
  for (int drop = 1; drop <= 10; ++drop) entrance->ShowMoneyEffect({1, 0, 0}, BigDecimal(std::to_string(drop)), 11);
  // The limit counts per area, so this coin lies separately although area 11 is full.
  entrance->ShowMoneyEffect({2, 0, 0}, BigDecimal("100"), 12);
  const auto lying = LyingCoins(*entrance);
  ASSERT_EQ(lying.size(), static_cast<size_t>(Entrance::kMostCoinsOfOneArea) + 1);
  std::vector<std::string> gains;
  for (const MoneyScript* coin : lying) gains.push_back(coin->gain_.ToString());
  EXPECT_EQ(gains, (std::vector<std::string>{"46", "2", "3", "4", "100"})) << "1 and 5 to 10 on the first";
  harness.Seconds(MoneyScript::kFallSeconds + 0.05f);
  // The tap goes to the coin worth 2, not to the one holding the gathered sum, and still pays 46 +
  // 2 + 3 + 4 = 55.
  lying[1]->OnClick();
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), (BigDecimal(before) + BigDecimal("55")).ToString());
  ASSERT_EQ(LyingCoins(*entrance).size(), 1u);
  entrance->ShowMoneyEffect({1, 0, 0}, BigDecimal("5"), 11);
  EXPECT_EQ(LyingCoins(*entrance).size(), 2u) << "an area collected drops again";
}

TEST_F(Visits, AVisitorWalksInQueuesSitsPlaysPaysAndLeavesBackIntoThePool) {
  // One cushion makes one point usable, so the visitor can only be sent to point 0.
  Buy(1, {5});
  Save().SetIsOpenGuide(true);
  struct Lines {
    void Say(engine::Transform* anchor, std::string text, float seconds) {
      // Lines without an anchor or with another duration are dropped, so the list below holds only
      // the three-second ones.
      if (anchor && seconds == 3) said.push_back(text);
    }
    std::vector<std::string> said;
  } lines;
  EventMgr::Register(EventUtil::onShowHudDialogue, &lines, &Lines::Say);
  struct Guide {
    void Step(int step) { steps.push_back(step); }
    std::vector<int> steps;
  } guide;
  EventMgr::Register(EventUtil::onGuideTriggered, &guide, &Guide::Step);
  // The counter is static and may already have been raised by other tests, so only its growth is
  // compared.
  const int levelsBefore = FendrakeHelper::levelStartNum;

  Customer* visitor = InRoomView(false);
  EXPECT_EQ(visitor->RoomId, 1);
  EXPECT_EQ(guide.steps, (std::vector<int>{3})) << "the first arrival in a room";
  EXPECT_EQ(Analytics("customer"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(FendrakeHelper::levelStartNum, levelsBefore + 1);

  ASSERT_TRUE(harness.StepUntil([&] { return visitor->MyPointIndex == 0; }, 60 * 5)) << "from the line to point 0";
  ASSERT_TRUE(harness.StepUntil([&] { return visitor->curAnimatorControllerType_ == AnimatorControllerType::Sit; },
                                60 * 10));
  EXPECT_FALSE(visitor->animator_->gameObject().activeSelf()) << "seated with its back to us, facing the altar";
  const float seated = engine::Time::time();
  ASSERT_TRUE(harness.StepUntil([&] { return visitor->curAnimatorControllerType_ == AnimatorControllerType::Play; },
                                60 * 5));
  EXPECT_NEAR(engine::Time::time() - seated, 1.333f, 0.04f);
  EXPECT_EQ(visitor->animator_->CurrentAnimation(), "actor_salute1");
  const float playing = engine::Time::time();
  // The coin appears when the play ends, so its arrival marks the end of the measured time.
  ASSERT_TRUE(harness.StepUntil([&] { return !LyingCoins(*entrance).empty(); }, 60 * 15));
  EXPECT_NEAR(engine::Time::time() - playing, 5, 0.05f) << "half the kowtow time before the fourth step";
  EXPECT_EQ(LyingCoins(*entrance)[0]->MyAreaId, 11);
  EXPECT_EQ(guide.steps, (std::vector<int>{3, 4}));
  EXPECT_EQ(Save().TotalCustomerNum(), 1);
  EXPECT_EQ(Save().Daily_customerNum(), 1);
  // Both lines are looked up by key, so the check holds in whichever language is loaded.
  EXPECT_EQ(lines.said, (std::vector<std::string>{Localization::Get("7501"), Localization::Get("7401")}))
      << "the kind's line as it plays, and as it leaves";
  EXPECT_FALSE(Room(1)->mPointStates[0]) << "the point is free as it leaves";

  // The switch-off marks the end of the way back; by then the visitor must stand at the street's
  // end, not at the door.
  ASSERT_TRUE(harness.StepUntil([&] { return !visitor->gameObject().activeSelf(); }, 60 * 60));
  EXPECT_NEAR(visitor->transform().position().x, kStreetEnd.x, 0.02f);
  EXPECT_EQ(ObjectPool::GetInstance().GetObj("actor_m_1"), &visitor->gameObject()) << "back in the pool";
}

TEST_F(Visits, WithTwoUsablePointsAThirdVisitorWaitsAtTheHeadOfTheLineUntilOneIsFree) {
  Buy(1, {5, 6});
  std::vector<Customer*> visitors;
  for (int i = 0; i < 3; ++i) {
    visitors.push_back(VisitorAtDoor());
    visitors.back()->ArriveToRoom(1);
    // The gap keeps the three in order, so the first takes point 0 and the second point 1.
    harness.Seconds(0.4f);
  }
  const engine::Vector3 head = Room(1)->LineTopTrs->transform().position();
  ASSERT_TRUE(harness.StepUntil([&] { return visitors[2]->transform().position() == head; }, 60 * 30));
  // A further second tells waiting from passing: a visitor that only walked over the head would
  // have moved on by now.
  harness.Seconds(1);
  EXPECT_EQ(visitors[0]->MyPointIndex, 0);
  EXPECT_EQ(visitors[1]->MyPointIndex, 1);
  EXPECT_EQ(visitors[2]->MyPointIndex, -1);
  EXPECT_EQ(visitors[2]->transform().position(), head) << "it waits at the head";
  EXPECT_EQ(visitors[2]->curAnimatorControllerType_, AnimatorControllerType::Idle);
  ASSERT_TRUE(harness.StepUntil([&] { return visitors[2]->MyPointIndex >= 0; }, 60 * 20));
  // The first visitor sat down first and so leaves first, which frees point 0 before point 1.
  EXPECT_EQ(visitors[2]->MyPointIndex, 0) << "the first freed point";
}

TEST_F(Visits, ASmallHallWithTwoPointsSendsEachVisitorToThePointItTookAndFreesThatOne) {
  // Step 11 opens room 9, whose free points are taken before room 1 is considered.
  Own({1, 11});
  Room(9)->mPointNum = 2;
  // Init runs again after the count is raised, in the same order as in AddRoom, so that the room
  // works with two points.
  Room(9)->Init();
  // The point paths are indexed by room number less one, hence 8. The new point lies at x = 901
  // and point 0 at 898.5, far enough apart to tell which one a visitor went to.
  paths->DoorToPoint[8]->Points.push_back(Marker("1", &paths->DoorToPoint[8]->gameObject(), RoomOrigin(9) + engine::Vector3{1, 1, 1}));
  Customer* first = InRoomView();
  // The first visitor is already in the room's view when this one starts at the door, so their
  // plays end at different times.
  Customer* second = InRoomView();
  ASSERT_EQ(first->MyPointIndex, 0);
  ASSERT_EQ(second->MyPointIndex, 1);
  ASSERT_TRUE(harness.StepUntil([&] { return second->curAnimatorControllerType_ == AnimatorControllerType::Sit; },
                                60 * 10));
  EXPECT_NEAR(second->transform().position().x, RoomOrigin(9).x + 1, 0.02f) << "at its own point, not at point 0";
  ASSERT_TRUE(harness.StepUntil([&] { return !Room(9)->mPointStates[0]; }, 60 * 40)) << "the first one leaves";
  EXPECT_TRUE(Room(9)->mPointStates[1]) << "the second still plays at point 1";
  EXPECT_TRUE(harness.StepUntil([&] { return !Room(9)->mPointStates[1]; }, 60 * 15)) << "and frees it as it leaves";
}

}  // namespace
