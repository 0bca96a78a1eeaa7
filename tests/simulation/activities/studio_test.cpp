// The studio's rules: the benches in the studio's own view, the work screen a tap on an
// idle bench asks for, and the popup a finished job asks for.
#include <string>
#include <vector>

#include "frame/save/studio_kitchen_data.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/studio/studio_manager.h"
#include "simulation/map/camera_mgr.h"
#include "tests/simulation/activities/monks_fixture.h"

namespace {

// Checks the benches' rules in two settings: on the save record alone, and in the shipped scene,
// where figures and taps can be seen. A test writes a bench straight into the record, has the
// manager redraw or harvest, and then looks at the scene, the record or the list of screens asked
// for. Bench ids index the record directly.
class Studio : public MonksTest {
 protected:
  static WorkbenchData& Bench(int id) { return Save().WorkbenchDatas()[static_cast<size_t>(id)]; }
};

class StudioRoom : public Studio {
 protected:
  void SetUp() override {
    Studio::SetUp();
    game = LoadTempleScene();
    ASSERT_NE(game, nullptr);
    ctr = game->MyEnvironment->FindGoByRoomidAndEquipmentId(StudioManager::RoomId, "Ctr");
    ASSERT_NE(ctr, nullptr);
  }
  // Bench ids start at 1 and child indexes at 0.
  engine::GameObject& Spot(int bench) { return *ctr->Find("Monks")->GetChild(bench - 1); }
  engine::GameObject& TapArea(int bench) {
    return *game->gameObject().Find("Rooms/Room8/Equipment/" + std::to_string(bench));
  }

  GameMap* game = nullptr;
  engine::GameObject* ctr = nullptr;
};

TEST_F(StudioRoom, AWorkingMonkFacesTheRoomAndAFinishedOneSitsTurned) {
  AddMonk(3);
  WorkbenchData& bench = Bench(4);
  // 0.01 s is less than the frame that follows, so the job is drawn as running and ends within
  // that frame.
  bench.isDoing = true, bench.monkId = 3, bench.outputItemId = "34", bench.outputNum = 1, bench.curCountdown = 0.01f;
  StudioManager::instance().FlushWorkbench();
  harness.Frames(1);
  ASSERT_EQ(Spot(4).childCount(), 1);
  engine::GameObject& figure = *Spot(4).GetChild(0);
  EXPECT_EQ(figure.transform().localEulerAngles().y, 180) << "the pass ended the work in the frame";
  bench.curCountdown = 60;
  StudioManager::instance().FlushWorkbench();
  harness.Frames(1);
  EXPECT_EQ(Spot(4).GetChild(0)->transform().localEulerAngles().y, 0);
}

TEST_F(StudioRoom, ATapOnAnIdleBenchInTheStudiosViewOpensItsWork) {
  game->MyCameraMgr->TurnToRoom(StudioManager::RoomId, false);
  harness.Frames(1);
  EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{to_open::Studio{}});
  // Drops the request made by turning to the room, so the next check sees only the tap's.
  ui.opened.clear();
  TapOn(TapArea(2));
  harness.Frames(1);
  EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{to_open::StudioWork{2}});
}

TEST_F(Studio, AFinishedJobAsksForItsPopupAndSendsItsMonkToRest) {
  AddMonk(3);
  WorkbenchData& bench = Bench(1);
  // A countdown of 0 with isDoing still set is a finished job that waits for Harvest.
  bench.isDoing = true, bench.monkId = 3, bench.outputItemId = "34", bench.outputNum = 2, bench.curCountdown = 0;
  StudioManager::instance().Harvest(1);
  EXPECT_EQ(ui.opened, (std::vector<ScreenRequest>{to_open::StudioProduct{"34", 2, 1, 3}}));
  EXPECT_EQ(Monk(3).state, MonkData::kResting);
  EXPECT_EQ(LastToast(), Text("5033", {DutyManager::MonkName(3)}));
  EXPECT_FALSE(Bench(1).isDoing);
}

}  // namespace
