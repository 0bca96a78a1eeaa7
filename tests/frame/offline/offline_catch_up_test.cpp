/*
 * Checks what OfflineCatchUp::Run does with the time between the stored leave date and the current
 * clock. Each test puts timers or counts into the shared store, lets a fake clock move on through
 * Away, calls Run and reads the store again. Besides the store, the tests watch raised events, the
 * popup hook and the saved preferences. A missing leave date or one in the future must leave
 * everything as it was.
 */
#include "frame/offline/offline_catch_up.h"

#include <gtest/gtest.h>

#include <optional>

#include "frame/frame_hooks.h"
#include "frame/gate/game_services.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/currency/managers_fixture.h"
#include "tests/support/hook_fake.h"

namespace {

class OfflineCatchUpTest : public ManagersTest {
 protected:
  void SetUp() override {
    ManagersTest::SetUp();
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(TEMPLE_SOURCE_DIR) / "assets" / "SettingAsset.json", root.path() / "SettingAsset.json");
    engine::Resources::SetRoot(root.path());
    engine::Resources::ClearCache();
    // With this flag off no reward is offered, as NoRewardDuringTheTutorial shows, so the other
    // tests need it on.
    Store().SetIsShowFastTask(true);
  }

  // The last save was `seconds` ago.
  static void Away(double seconds) {
    // The stamp has to come before the clock moves; the other way round no time would have passed.
    // Milliseconds keep fractions such as 120.9 s.
    Store().SetLastLeaveDate(engine::WallClock::LocalNow());
    engine::WallClock::Advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
  }

  TempDir root;
  // The coins of each opening of the offline popup.
  std::vector<float> offers;
  // Declared after offers, so it is destroyed first and its lambda never refers to a dead vector.
  HookFake<void(float, int)> popupFake{FrameHooks::OpenOfflinePopup, [this](float money, int) { offers.push_back(money); }};
};

TEST_F(OfflineCatchUpTest, TheRewardIsComputedInSinglePrecisionAfterTwoMinutes) {
  struct Case {
    double away;
    int stars;
    // No value means the popup stays shut, which differs from an offer of 0: ten minutes with no
    // stars still opens it.
    std::optional<float> offer;
  };
  // The amounts fit seconds * stars * 0.0277, cut to a whole number: 121 * 50 * 0.0277 = 167.585
  // gives 167. Two hours pay the same as one, so the counted time is capped. 120.9 s gives
  // nothing, just like 120.
  const Case cases[] = {
      {3600, 100, 9972}, {7200, 100, 9972}, {3600, 1, 99}, {600, 100, 1662},
      {121, 50, 167},    {120, 50, std::nullopt}, {600, 0, 0}, {120.9, 50, std::nullopt},
  };
  for (const Case& c : cases) {
    Store().SetStar(c.stars);
    offers.clear();
    Away(c.away);
    OfflineCatchUp::Run();
    if (c.offer) {
      EXPECT_EQ(offers, std::vector<float>{*c.offer}) << c.away << " s, " << c.stars;
      EXPECT_EQ(Store().OfflineMoney(), *c.offer);
    } else {
      EXPECT_TRUE(offers.empty()) << c.away << " s";
    }
  }
}

TEST_F(OfflineCatchUpTest, NoRewardDuringTheTutorial) {
  Store().SetIsShowFastTask(false);
  Store().SetStar(100);
  Away(3600);
  OfflineCatchUp::Run();
  EXPECT_TRUE(offers.empty());
  EXPECT_EQ(Store().OfflineMoney(), 0);
}

TEST_F(OfflineCatchUpTest, InvitationsComeBackOnePerFortySecondsUpToFifty) {
  struct Case {
    int held;
    double away;
    int expected;
  };
  // Only full forty-second steps count: 100 s gives 2, so 10 becomes 12. With 49 held, 2000 s
  // would add 50, but the total stops at 50.
  for (const Case c : {Case{0, 39, 0}, Case{0, 40, 1}, Case{0, 2000, 50}, Case{49, 2000, 50}, Case{50, 4000, 50},
                       Case{10, 100, 12}}) {
    Store().SetCurMarketingCount(c.held);
    Away(c.away);
    OfflineCatchUp::Run();
    EXPECT_EQ(Store().CurMarketingCount(), c.expected) << c.held << " held, " << c.away << " s";
  }
}

// Dishes cook one at a time while away, as they do in play: a dish only starts once the
// ones before it are done, a partly cooked one included.
TEST_F(OfflineCatchUpTest, TheKitchenQueueIsCookedInOrder) {
  // First row: 350 s finish the 100 and the 200, and the remaining 50 come off the 300, leaving
  // 250. In the third row the finished dish takes no time, so 10 of the 60 s reach the first 100.
  const struct Case {
    std::vector<float> left;
    double away;
    std::vector<float> expected;
  } cases[] = {
      {{100, 200, 300}, 350, {0, 0, 250}},
      {{300, 100}, 200, {100, 100}},
      {{0, 50, 100, 100}, 60, {0, 0, 90, 100}},
      {{100, 100}, 100, {0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.left) + " away " + std::to_string(c.away));
    // A reference to the store's own list, so the changes made by Run are read through it.
    std::vector<MakeFoodData>& queue = Store().FoodList();
    queue.clear();
    for (const float left : c.left) {
      MakeFoodData job;
      job.itemId = "61";
      job.curCountdown = left;
      // The waiting flag goes with time left; Run has to clear it on a dish that reaches zero,
      // which is checked below.
      job.isWait = left > 0;
      queue.push_back(job);
    }
    Away(c.away);
    OfflineCatchUp::Run();
    ASSERT_EQ(queue.size(), c.expected.size());
    for (std::size_t i = 0; i < queue.size(); ++i) {
      EXPECT_FLOAT_EQ(queue[i].curCountdown, c.expected[i]) << "dish " << i;
      EXPECT_EQ(queue[i].isWait, c.expected[i] > 0) << "dish " << i;
    }
  }
}

// Counts one event while it listens.
struct EventCount {
  int raised = 0;
  void Note() { ++raised; }
};

TEST_F(OfflineCatchUpTest, ADishDoneWhileAwayMarksTheKitchenOnce) {
  // Two dishes finishing together still raise one event. A dish still cooking raises none, nor
  // does one that was already done before leaving.
  const struct Case {
    std::vector<float> left;
    double away;
    int marks;
  } cases[] = {{{100, 200}, 400, 1}, {{100, 200}, 150, 1}, {{300}, 100, 0}, {{0}, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.left) + " away " + std::to_string(c.away));
    Store().FoodList().clear();
    for (const float left : c.left) {
      MakeFoodData job;
      job.itemId = "48";
      job.curCountdown = left;
      Store().FoodList().push_back(job);
    }
    EventCount hud;
    EventMgr::Register(EventUtil::onFlushRoomHud, &hud, &EventCount::Note);
    Away(c.away);
    OfflineCatchUp::Run();
    // The event manager was given the address of hud, which goes out of scope at the end of this
    // round.
    EventMgr::Unregister(EventUtil::onFlushRoomHud, &hud, &EventCount::Note);
    EXPECT_EQ(hud.raised, c.marks);
  }
}

// A timer that ran out is left at a small positive value, not at zero, so it still counts as
// running and can end in normal play. Fields and benches get 0.01, the tower and the kitchen desk
// 0.1. Longer timers just lose the time away: 900 - 600 = 300.
TEST_F(OfflineCatchUpTest, FieldsBenchesPostsAndDesksThatEndAreParkedForTheNextPass) {
  Store().FarmFieldDatas()[1].curCountdown = 30;
  Store().FarmFieldDatas()[2].curCountdown = 900;
  Store().WorkbenchDatas()[1].curCountdown = 30;
  Store().Tower1Data().CountDown = 30;
  Store().Temple1Data().CountDown = 900;
  Store().KitchenDeskDatas()[0].curCountdown = 30;
  Away(600);
  OfflineCatchUp::Run();
  EXPECT_FLOAT_EQ(Store().FarmFieldDatas()[1].curCountdown, 0.01f);
  EXPECT_FLOAT_EQ(Store().FarmFieldDatas()[2].curCountdown, 300);
  EXPECT_FLOAT_EQ(Store().WorkbenchDatas()[1].curCountdown, 0.01f);
  EXPECT_FLOAT_EQ(Store().Tower1Data().CountDown, 0.1f);
  // A timer that wasn't running stays at zero and must not be parked.
  EXPECT_EQ(Store().Tower2Data().CountDown, 0);
  EXPECT_FLOAT_EQ(Store().Temple1Data().CountDown, 300);
  EXPECT_FLOAT_EQ(Store().KitchenDeskDatas()[0].curCountdown, 0.1f);
  // Both fields with time running raise the event, the ended one and the one still going.
  EXPECT_EQ(counts[EventUtil::onFlushFarmState], 2);
  EXPECT_EQ(counts[EventUtil::onFlushWorkbenchState], 1);
}

TEST_F(OfflineCatchUpTest, MonksWakeTripsEndAndTheRescueEnds) {
  MonkData monk;
  monk.state = 2;
  monk.sleepCountdown = 500;
  Store().MonkDatas().push_back(monk);
  Store().BegData()[0].CountDown = 100;
  Store().BegData()[1].CountDown = 900;
  Store().SetRoom12_saveCD(100);
  Away(600);
  OfflineCatchUp::Run();
  EXPECT_EQ(Store().MonkDatas().back().state, 0);
  // Unlike the parked timers, this one is stored as it falls out, 500 - 600 = -100, and so are the
  // trips below.
  EXPECT_EQ(Store().MonkDatas().back().sleepCountdown, -100);
  EXPECT_EQ(counts[EventUtil::onFlushRoomHud], 1);
  EXPECT_EQ(Store().BegData()[0].CountDown, -500);
  EXPECT_EQ(Store().BegData()[1].CountDown, 300);
  EXPECT_EQ(counts[EventUtil::onFlushBegState], 2);
  // Only the trip that ended is tracked, though both trips raised the refresh event.
  EXPECT_EQ(Tracked(), std::vector<std::string>{"beg 5 " + std::to_string(Store().BegData()[0].Id)});
  EXPECT_EQ(Store().Room12_saveCD(), 0);
  EXPECT_EQ(counts[EventUtil::onShowRoom12SaveBtn], 1);
}

TEST_F(OfflineCatchUpTest, TheCatchUpSavesAndStampsTheLeaveTime) {
  Away(600);
  OfflineCatchUp::Run();
  // The fake clock stands still during Run, so the stamp can be compared exactly. Moving it
  // forward keeps the same absence from being counted twice.
  EXPECT_EQ(Store().LastLeaveDate(), engine::WallClock::LocalNow());
  EXPECT_EQ(SavedCoins(), "0");
}

TEST_F(OfflineCatchUpTest, AClockSetBackChangesNothing) {
  Store().SetStar(100);
  Store().FarmFieldDatas()[1].curCountdown = 30;
  Store().SetCurMarketingCount(10);
  Store().SetRoom12_saveCD(100);
  Store().SetLastLeaveDate(engine::WallClock::LocalNow());
  engine::WallClock::SetFake(Start() - std::chrono::hours{5}, std::chrono::hours{8});
  const DateTime left = Store().LastLeaveDate();
  // SetCurMarketingCount above raises this event itself, so the count starts again from zero
  // before Run.
  counts[EventUtil::onFlushBtnOut] = 0;
  engine::Prefs::DeleteKey("FD_Coin");  // the star setter has saved
  OfflineCatchUp::Run();
  EXPECT_EQ(Store().FarmFieldDatas()[1].curCountdown, 30);
  EXPECT_EQ(Store().CurMarketingCount(), 10);
  EXPECT_EQ(Store().Room12_saveCD(), 100);
  EXPECT_EQ(counts[EventUtil::onFlushBtnOut], 0);
  EXPECT_TRUE(offers.empty());
  EXPECT_EQ(Store().LastLeaveDate(), left);
  // The key was deleted just before Run, so an empty text shows that Run didn't save.
  EXPECT_EQ(SavedCoins(), "");
}

TEST_F(OfflineCatchUpTest, ARecordNeverSavedIsLeftAlone) {
  Store().FarmFieldDatas()[1].curCountdown = 30;
  // No leave date has been set here, so there is no absence to measure and the timer keeps its 30
  // s.
  OfflineCatchUp::Run();
  EXPECT_EQ(Store().FarmFieldDatas()[1].curCountdown, 30);
  EXPECT_EQ(SavedCoins(), "");
}

TEST_F(OfflineCatchUpTest, TheGameScenesCatchUpRunsIt) {
  Store().SetCurMarketingCount(0);
  Away(400);
  GameServices::Current().CatchUpOffline();
  // 400 s at one invitation per 40 s gives 10, so the service call reached the catch-up.
  EXPECT_EQ(Store().CurMarketingCount(), 10);
}

}  // namespace
