// The widgets over the monks' work, on the shipped HUD layer: a duty post's states, a
// monk's rest with the way to wake him, the rooms' marks, and the field and bench timers
// that show only in their own room's view.
#include <cmath>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/activity_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "screens/activities/ui_ad_duty_get_reward_panel.h"
#include "screens/hud/hud_anchor.h"
#include "screens/hud/look_at_main_camera.h"
#include "screens/hud/ui_hud_panel.h"
#include "screens/monks/ui_wake_up_monk_panel.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/map/camera_mgr.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Shared helpers for reading widgets off the open HUD layer. The layer is opened by each test and
// not in a SetUp, because the camera rig comes first in some tests and the temple scene brings its
// own panel.
class MonksHud : public MonkScreensTest {
 protected:
  void OpenHud() {
    hud = PanelManager::instance().Open<UIHudPanel>(PanelLayer::Hud);
    ASSERT_NE(hud, nullptr);
  }
  engine::GameObject& Widget(const char* container, int index = -1) const {
    engine::GameObject* parent = hud->gameObject().Find(container);
    // Without an index the last child is taken, the widget just asked for; with one, children
    // count from 0 in their order in the container.
    return index < 0 ? *parent->children().back() : *parent->GetChild(index);
  }
  static bool Shown(engine::GameObject& widget, const char* part) {
    engine::GameObject* found = widget.Find(part);
    // Asks for activity through the whole hierarchy, so a part that is switched on under a hidden
    // widget or parent counts as not shown, and so does a part that is not there.
    return found && found->activeInHierarchy();
  }
  static std::string TimeOf(engine::GameObject& widget) {
    return widget.Find("doing/text_time")->GetComponent<engine::Text>()->text();
  }
  engine::Transform* Anchor(const std::string& name) { return &engine::World::CreateObject(name)->transform(); }

  UIHudPanel* hud = nullptr;
};

TEST_F(MonksHud, TimesShowHoursOnlyFromAnHourOn) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. The 125 below is 2 * 60 + 5, and with no full hour the hour
  // field is left out, not written as 00.
  EXPECT_EQ(GameCommon::TransTimeSecondIntToString(3725, true), "01:02:05");
  EXPECT_EQ(GameCommon::TransTimeSecondIntToString(125, true), "02:05");
}

TEST_F(MonksHud, ADutyPostShowsItsStateAndOffersTheSpeedUpOnlyOnDuty) {
  MapCameraInRig();
  OpenHud();
  EventMgr::Notify(EventUtil::onShowHudTower, Anchor("Bell"), 1);
  engine::GameObject& tower = Widget("ParentTower");
  EXPECT_FALSE(tower.activeSelf()) << "an empty post shows nothing";

  DutyData& post = Save().Tower1Data();
  // The occupied post waits for its duty to start. The red mark hinges on item 20: the one piece
  // held here lights it, and using that piece up puts it out while the post's own state stays the
  // same.
  post.IsHaveMonk = true, post.configKey = "2";
  Hold("20", 1);
  EventMgr::Notify(EventUtil::onFlushTowerDisplay);
  EXPECT_TRUE(Shown(tower, "beforeDoing"));
  EXPECT_TRUE(Shown(tower, "beforeDoing/red")) << "the duty's items are at hand";
  ItemManager::instance().UseItem("20", 1, true, UseItemSourceType::other);
  EventMgr::Notify(EventUtil::onFlushTowerDisplay);
  EXPECT_FALSE(Shown(tower, "beforeDoing/red")) << "one item short";

  // Being on duty takes precedence over merely having a monk, whose flag stays set, and brings the
  // button along.
  post.IsDoing = true, post.CountDown = 300;
  EventMgr::Notify(EventUtil::onFlushTowerDisplay);
  harness.Frames(1);
  EXPECT_TRUE(Shown(tower, "doing"));
  EXPECT_TRUE(Shown(tower, "btn"));
  // Finding the text at position 0 is a test for how the line starts; the time after it is running
  // and is left unchecked.
  EXPECT_EQ(TimeOf(tower).rfind(Text("5031"), 0), 0u);
  tower.Find("btn")->GetComponent<engine::Button>()->Press();
  ASSERT_NE(Showing<UIADDutyGetRewardPanel>(), nullptr);
  // The button must hand on the id the widget was shown with, here the 1 from the event at the
  // top.
  EXPECT_EQ(Showing<UIADDutyGetRewardPanel>()->data().towerId, 1);
  PanelManager::instance().Close<UIADDutyGetRewardPanel>();

  // IsDoing is still true, so the finished state has to be looked at before the running one;
  // otherwise the post would go on showing its timer.
  post.IsSuc = true, post.CountDown = 0;
  EventMgr::Notify(EventUtil::onFlushTowerDisplay);
  harness.Frames(1);
  EXPECT_TRUE(Shown(tower, "ok"));
  EXPECT_FALSE(Shown(tower, "doing"));
  EXPECT_FALSE(Shown(tower, "btn"));
}

TEST_F(MonksHud, TheHallsFinishedDutyAndAReadyFieldMarkTheirRooms) {
  MapCameraInRig();
  OpenHud();
  EventMgr::Notify(EventUtil::onShowHudRoom, Anchor("Hall"), 5);
  // The order of these two events decides the indexes below: the hall's widget is child 0 and the
  // farm's child 1.
  EventMgr::Notify(EventUtil::onShowHudRoom, Anchor("Farm"), 6);
  engine::GameObject& hall = Widget("ParentRoom", 0);
  engine::GameObject& farm = Widget("ParentRoom", 1);
  DutyData& post = Save().Temple1Data();
  post.IsHaveMonk = post.IsDoing = post.IsSuc = true;
  FarmFieldData& field = Save().FarmFieldDatas()[2];
  // No countdown is set along with isDoing, and the field counts as ready; the 30 seconds given
  // later turn the same field back into a growing one.
  field.isDoing = true;
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  EXPECT_TRUE(Shown(hall, "room5"));
  EXPECT_FALSE(Shown(farm, "farmRoom")) << "the farm is not owned yet";
  // Ownership and the HUD count rooms differently: the farm's mark was asked for with 6, while
  // owning the farm is recorded as 4.
  Save().UnlockRoomIds().push_back(4);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  EXPECT_TRUE(Shown(farm, "farmRoom"));
  field.curCountdown = 30;
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  EXPECT_FALSE(Shown(farm, "farmRoom")) << "still growing";
}

TEST_F(MonksHud, AMonksRestShowsItsTimeAndOnlyARestingMonkCanBeWoken) {
  MapCameraInRig();
  OpenHud();
  // This reference is good only until more monks are added, since a growing list moves its
  // elements. After the loop the monk is reached through Monk(3) instead.
  MonkData& monk = AddMonk(3);
  monk.state = MonkData::kResting, monk.sleepCountdown = 3725;
  EventMgr::Notify(EventUtil::onShowHudMonk, Anchor("Bed3"), 3);
  engine::GameObject& widget = Widget("ParentMonk");
  // Monks join the temple while the widget stands: the list is moved elsewhere.
  for (int id = 4; id <= 10; ++id) AddMonk(id);
  // Gives the list another chance to move its storage. The widget must therefore look its monk up
  // by id each time and not hold on to his record.
  Save().MonkDatas().shrink_to_fit();
  harness.Frames(1);
  EXPECT_TRUE(Shown(widget, "doing"));
  // 3725 seconds read 01:02:05. Only hours and minutes are compared, because the frame just run
  // may already have taken a second off.
  EXPECT_EQ(TimeOf(widget).substr(0, 5), "01:02");
  widget.Find("btn")->GetComponent<engine::Button>()->Press();
  ASSERT_NE(Showing<UIWakeUpMonkPanel>(), nullptr);
  EXPECT_EQ(Showing<UIWakeUpMonkPanel>()->data().MonkId, 3);
  PanelManager::instance().Close<UIWakeUpMonkPanel>();
  harness.Frames(1);

  // The sleep countdown still has time on it, so the refusal below can come only from the monk's
  // state.
  Monk(3).state = MonkData::kBusy;
  widget.Find("btn")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Showing<UIWakeUpMonkPanel>(), nullptr) << "a monk at work is not offered a wake-up";
  Monk(3).sleepCountdown = 0;
  harness.Frames(1);
  EXPECT_FALSE(Shown(widget, "doing"));
}

TEST_F(MonksHud, AFacingObjectTurnsItsFrontToTheMainCamera) {
  engine::GameObject& camera = MapCameraInRig();
  engine::GameObject* board = engine::World::CreateObject("Board");
  board->AddComponent<LookAtMainCamera>();
  // The places lie on different sides of the origin and at different depths, so a turn that is
  // right only for one direction would not pass all three.
  for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{4, -3, 5}, engine::Vector3{-6, 2, -10}}) {
    board->transform().setPosition(at);
    harness.Frames(1);
    const engine::Vector3 toCamera = camera.transform().position() - at;
    // Turning the unit z axis by the board's rotation gives the way its front points; it is
    // compared with the direction to the camera brought to length 1.
    const engine::Vector3 front = board->transform().rotation() * engine::Vector3{0, 0, 1};
    const float length = std::sqrt(toCamera.x * toCamera.x + toCamera.y * toCamera.y + toCamera.z * toCamera.z);
    EXPECT_NEAR(front.x, toCamera.x / length, 1e-3) << at.x;
    EXPECT_NEAR(front.y, toCamera.y / length, 1e-3) << at.x;
    EXPECT_NEAR(front.z, toCamera.z / length, 1e-3) << at.x;
  }
}

// Uses the same helpers, but on the loaded temple scene, with its own map and cameras in place of
// the bare rig.
class MonksHudInTheTemple : public MonksHud {};

TEST_F(MonksHudInTheTemple, AFieldsTimerShowsOnlyInTheFarmsView) {
  GameMap* game = LoadTempleScene();
  ASSERT_NE(game, nullptr);
  // The panel is fetched and not opened, since it is already there once the scene is loaded.
  hud = PanelManager::instance().Get<UIHudPanel>();
  ASSERT_NE(hud, nullptr);
  PanelManager::instance().Show<UIHudPanel>();
  AddMonk(1);
  FarmManager::instance().BeginFarm(1, 1, "11");
  harness.Frames(1);
  engine::GameObject& timer = Widget("ParentFarm", 0);
  // A running timer stays active even while the map is shown. Only its position takes it out of
  // sight, which is why activity and place are checked apart.
  EXPECT_TRUE(timer.activeSelf());
  EXPECT_EQ(timer.transform().position(), HudAnchor::kHidden) << "the map is shown";
  game->MyCameraMgr->TurnToRoom(FarmManager::RoomId, false);
  harness.Frames(1);
  EXPECT_NE(timer.transform().position(), HudAnchor::kHidden);
  EXPECT_TRUE(Shown(timer, "doing"));
  EXPECT_FALSE(Shown(timer, "ok"));
  // A nearly spent countdown lets the field ripen by its own ticking within the next two frames,
  // so the change of state is tested and not just the display of a finished one.
  Save().FarmFieldDatas()[1].curCountdown = 0.01f;
  harness.Frames(2);
  EXPECT_TRUE(Shown(timer, "ok"));
  EXPECT_FALSE(Shown(timer, "doing"));
  FarmManager::instance().Harvest(1);
  harness.Frames(1);
  EXPECT_FALSE(timer.activeSelf()) << "an idle field has no timer";
  EXPECT_FALSE(Widget("ParentWorkbench", 0).activeSelf());
}

}  // namespace
