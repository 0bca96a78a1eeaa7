// Work that ended while the game was closed: the catch-up parks fields, benches and posts
// just above zero, and the first frame back ends each once, with its events.
#include <chrono>

#include "engine/clock.h"
#include "engine/time.h"
#include "frame/events/event_util.h"
#include "frame/offline/offline_catch_up.h"
#include "frame/save/activity_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "monks_fixture.h"
#include "simulation/map/game_map.h"

namespace {

// Takes a field, a bench and a post through a faked hour away and checks that the countdown pass,
// not the catch-up, finishes them. The catch-up cuts each countdown to a small positive rest, so
// the first passes back cross zero on the normal path and send the flush events. The listeners are
// set up before those passes, or the events would go uncounted.
class WorkWhileAway : public MonksTest {};

TEST_F(WorkWhileAway, ParkedWorkEndsWithItsEventsOnTheFirstFrameBack) {
  for (int id = 1; id <= 3; ++id) AddMonk(id).state = MonkData::kBusy;
  FarmFieldData& field = Save().FarmFieldDatas()[1];
  field.isDoing = true, field.outputItemId = "11", field.monkId = 1, field.curCountdown = 600;
  WorkbenchData& bench = Save().WorkbenchDatas()[2];
  bench.isDoing = true, bench.outputItemId = "34", bench.outputNum = 1, bench.monkId = 2, bench.curCountdown = 600;
  DutyData& post = Save().Tower2Data();
  post.IsHaveMonk = post.IsDoing = true, post.MonkId = 3, post.configKey = "7", post.CountDown = 600;

  engine::WallClock::SetFake(std::chrono::system_clock::now(), std::chrono::hours(8));
  // Written under the fake clock before it advances, so the time away is exactly 3600 s, more than
  // the 600 s each job has left.
  Save().SetLastLeaveDate(engine::WallClock::LocalNow());
  engine::WallClock::Advance(std::chrono::hours(1));
  OfflineCatchUp::Run();
  engine::WallClock::UseSystem();
  EXPECT_FLOAT_EQ(field.curCountdown, 0.01f);
  EXPECT_FLOAT_EQ(bench.curCountdown, 0.01f);
  EXPECT_FLOAT_EQ(post.CountDown, 0.1f);
  EXPECT_FALSE(post.IsSuc) << "the pass ends the duty, not the catch-up";

  EventNotes notes;
  notes.Listen<EventUtil::onFlushFarmState, EventUtil::onFlushWorkbenchState, EventUtil::onFlushTowerDisplay>();
  GameMap* map = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
  // One frame of 1/60 s passes 0.01 but not 0.1, which takes six or seven; eight frames cover the
  // post and show that no event repeats.
  for (int frame = 0; frame < 8; ++frame) {
    engine::Time::BeginFrame(1.0f / 60);
    map->FlushAllCD();
  }
  EXPECT_EQ(notes.Count(EventUtil::onFlushFarmState), 1);
  EXPECT_EQ(notes.Count(EventUtil::onFlushWorkbenchState), 1);
  EXPECT_EQ(notes.Count(EventUtil::onFlushTowerDisplay), 1);
  EXPECT_TRUE(post.IsSuc);
  EXPECT_TRUE(field.isDoing && field.curCountdown <= 0) << "ripe, waiting for its harvest";
  EXPECT_TRUE(bench.isDoing && bench.curCountdown <= 0);
}

}  // namespace
