// The farm's rules: a field's yield, sowing and its counts, fields, monks and crops that
// are refused, the harvest a tap on a ripe field asks for, and the fields in the farm's
// own view.
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton_animation.h"
#include "frame/save/activity_data.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "tests/simulation/activities/monks_fixture.h"

namespace {

// Checks the farm at two depths. The tests on this fixture call FarmManager and look at the field
// and monk records, while FarmRoom below loads the temple scene and checks that figures, crops and
// taps follow those same records. Screens are not opened for real: the ui recorder keeps the
// requests, closings and toasts, and tests clear it between steps to see what the next one adds.
class Farm : public MonksTest {
 protected:
  static FarmManager& Manager() { return FarmManager::instance(); }
  static FarmFieldData& Field(int id) { return Save().FarmFieldDatas()[static_cast<size_t>(id)]; }
};

TEST_F(Farm, AFieldYieldsItsOutputOrHalfOfOutputAndStaminaWhicheverIsMore) {
  struct Case {
    // Level 1 puts out 2. With stamina 9 the half is (2 + 9) / 2 = 5.5, cut to 5, which beats 2;
    // with stamina 1 it is lower and the output stands. Level 10 puts out 11, and with 30 that
    // gives 41 / 2, cut to 20.
    int lv, att1, yield;
  } cases[] = {{1, 1, 2}, {1, 2, 2}, {1, 9, 5}, {2, 10, 6}, {10, 0, 11}, {10, 30, 20}};
  for (const Case& c : cases) EXPECT_EQ(FarmManager::Yield(c.lv, c.att1), c.yield) << c.lv << " " << c.att1;
}

TEST_F(Farm, SowingCountsTodaysPlantingsAndTheChainedTasksCrop) {
  AddMonk(1);
  AddMonk(2);
  // The chained task wants crop 12, so sowing 11 adds only to the day's count, while sowing 12
  // adds to both.
  Save().SetCurCustomerFarm_itemId(12);
  Manager().BeginFarm(1, 1, "11");
  EXPECT_EQ(Save().Daily_farm(), 1);
  EXPECT_EQ(Save().CurCustomerFarmNum(), 0);
  Manager().BeginFarm(2, 2, "12");
  EXPECT_EQ(Save().Daily_farm(), 2);
  EXPECT_EQ(Save().CurCustomerFarmNum(), 1);
  EXPECT_FLOAT_EQ(Field(2).curCountdown, 180);
  EXPECT_EQ(Analytics("farmland").back(), "4,2,1,2,12");
}

TEST_F(Farm, BadFieldsMonksAndCropsAreRefusedAndChangeNothing) {
  AddMonk(1);
  // Each row has one thing wrong: a field below 1, a field above 4, a monk not in the list, a crop
  // not in the table. The monk must still be free afterwards, so refusing has to come before any
  // change.
  for (const auto& [field, monk, crop] : std::vector<std::tuple<int, int, std::string>>{{0, 1, "11"}, {5, 1, "11"}, {1, 9, "11"}, {1, 1, "999"}}) {
    Manager().BeginFarm(field, monk, crop);
    EXPECT_EQ(Monk(1).state, MonkData::kFree) << field << " " << monk << " " << crop;
  }
  for (int f = 1; f <= 4; ++f) EXPECT_FALSE(Field(f).isDoing);
}

TEST_F(Farm, ARipeFieldWhoseMonkIsGoneStillPaysAndClears) {
  Field(3).isDoing = true;
  Field(3).outputItemId = "12";
  Field(3).monkId = 14;  // not in the list
  Manager().Harvest(3);
  // With no monk to add stamina the yield is the level's plain output of 2. The request still
  // carries the missing monk's number.
  EXPECT_EQ(ui.opened, (std::vector<ScreenRequest>{to_open::Harvest{"12", 2, 3, Field(3).lv, 14}}));
  EXPECT_TRUE(ui.toasts.empty()) << "nobody to send to rest";
  EXPECT_FALSE(Field(3).isDoing);
}

class FarmRoom : public Farm {
 protected:
  void SetUp() override {
    Farm::SetUp();
    game = LoadTempleScene();
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // game and ctr without checking them again.
    ASSERT_NE(game, nullptr);
    ctr = game->MyEnvironment->FindGoByRoomidAndEquipmentId(FarmManager::RoomId, "Ctr");
    ASSERT_NE(ctr, nullptr);
  }
  // Fields count from 1 and children from 0.
  engine::GameObject& Slot(const char* group, int field) { return *ctr->Find(group)->GetChild(field - 1); }
  static std::string Playing(engine::GameObject& figure) {
    return figure.Find("Front")->GetComponent<engine::SkeletonPlayer>()->CurrentAnimation(0);
  }
  engine::GameObject& TapArea(int field) {
    return *game->gameObject().Find("Rooms/Room6/Equipment/" + std::to_string(field));
  }

  GameMap* game = nullptr;
  engine::GameObject* ctr = nullptr;
};

TEST_F(FarmRoom, TheFieldsShowTheirMonkAtWorkAndTheCropAsItGrows) {
  AddMonk(1, 3);
  Manager().BeginFarm(2, 1, "11");
  // The view follows the record only when a frame runs, so the figures are looked for after this.
  harness.Frames(1);
  ASSERT_EQ(Slot("Monks", 2).childCount(), 1);
  EXPECT_EQ(Slot("Monks", 2).GetChild(0)->name(), "role_monk1");
  EXPECT_EQ(Playing(*Slot("Monks", 2).GetChild(0)), "actor_farm");
  EXPECT_TRUE(Slot("Output", 2).activeSelf());
  EXPECT_EQ(Slot("Output", 2).GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Sprite/farm_seed1_1");
  EXPECT_FALSE(Slot("Output", 1).activeSelf());

  // Leaves just enough for the countdown to run out in the frames that follow, which turns the
  // seedling into the ripe crop and the monk from working to sitting.
  Field(2).curCountdown = 0.01f;
  harness.Frames(2);
  EXPECT_EQ(Slot("Output", 2).GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Sprite/farm_crop1");
  EXPECT_EQ(Playing(*Slot("Monks", 2).GetChild(0)), "actor_sit");
}

TEST_F(FarmRoom, ATapOnAFieldInTheFarmsViewSowsOrHarvestsAndNothingElse) {
  AddMonk(1, 3);
  TapOn(TapArea(1));
  EXPECT_TRUE(ui.opened.empty()) << "the map is shown, not the farm";
  // Entering the room asks for the farm screen by itself. That request is checked and cleared so
  // it does not mix with those the taps cause.
  game->MyCameraMgr->TurnToRoom(FarmManager::RoomId, false);
  harness.Frames(1);
  EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{to_open::Farm{false}});
  ui.opened.clear();
  TapOn(TapArea(1));
  harness.Frames(1);
  EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{to_open::Sowing{1}});
  EXPECT_EQ(Analytics("farmland").back(), "2,1,1,,");
  ui.opened.clear();
  Manager().BeginFarm(1, 1, "11");
  EXPECT_EQ(ui.closed, std::vector<Screen>{Screen::FarmBegin}) << "the sowing screen goes once the monk is sent";
  harness.Frames(1);
  TapOn(TapArea(1));
  harness.Frames(1);
  EXPECT_TRUE(ui.opened.empty()) << "a growing field does nothing";
  // A countdown of exactly 0 already counts as ripe, so the same tap that did nothing before now
  // harvests.
  Field(1).curCountdown = 0;
  TapOn(TapArea(1));
  harness.Frames(1);
  // The monk was added with stamina 3, which goes into the yield. The field's level is read after
  // the harvest, so harvesting must not change it.
  EXPECT_EQ(ui.opened, (std::vector<ScreenRequest>{to_open::Harvest{"11", FarmManager::Yield(Field(1).lv, 3), 1, Field(1).lv, 1}}));
  EXPECT_EQ(LastToast(), Text("5033", {DutyManager::MonkName(1)})) << "the monk goes to rest";
  EXPECT_FALSE(Field(1).isDoing);
  EXPECT_EQ(Slot("Monks", 1).childCount(), 0) << "the monk went to rest";
}

}  // namespace
