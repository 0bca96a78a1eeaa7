// A tap on the map becomes exactly one action: a ray from the main camera is tried
// against one layer at a time, in a fixed order, and the first layer hit decides.
#include <charconv>
#include <optional>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/physics.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "simulation/activities/story/plot_manager.h"
#include "simulation/figures/entity.h"
#include "simulation/figures/money_script.h"
#include "simulation/game_ui.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/tap_point.h"
#include "tables/map_names.h"

namespace {

namespace layer = map_names::layer;

// A story spot is named by its number, 1 to 10.
std::optional<int> SpotNumber(const std::string& name) {
  int spot = 0;
  // The whole name must be digits: "7" gives 7, while "7a" leaves a rest and is refused.
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), spot);
  if (ec != std::errc() || end != name.data() + name.size() || spot < 1 || spot > map_names::kStorySpots)
    return std::nullopt;
  return spot;
}

bool HoldsMonkTen() {
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (monk.id == "10") return true;
  return false;
}

}  // namespace

// The result says whether the tap is used up, not whether anything happened: a tap on the
// interface or one ending a camera drag returns true without any action. No tap, no main camera or
// no layer hit gives false.
bool GameMap::RouteTap() {
  const std::optional<engine::Vector2> point = TapPoint();
  if (!point) return false;
  if (GameUi::Current().IsHitUI() || UserDataManager::IsDragCamera) return true;
  engine::Camera* camera = engine::Camera::MainCamera();
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(*point);
  // Each ray sees a single layer through its mask, so the order of kTapOrder outranks distance: a
  // farther object wins over a nearer one if its layer is tried earlier.
  for (const int tried : layer::kTapOrder) {
    if (const auto hit = engine::Physics::Raycast(ray, engine::Physics::kDefaultMaxDistance, 1 << tried)) {
      OnLayerHit(tried, *hit);
      return true;
    }
  }
  return false;
}

// Runs for the one layer that was hit. The caller counts the tap as taken even when the object
// lacks the expected component or a condition here blocks the action.
void GameMap::OnLayerHit(int tried, const engine::RaycastHit& hit) {
  UserDataManager& save = UserDataManager::instance();
  switch (tried) {
    case layer::kCoin:
      if (auto* coin = hit.gameObject().GetComponent<MoneyScript>()) coin->OnClick();
      break;
    case layer::kVisitor:
      if (auto* figure = hit.gameObject().GetComponent<Entity>()) figure->Onclick();
      break;
    case layer::kRoom1:
      // While entering is not allowed, the guide is not told of an end either, so its step stays
      // open.
      if (!UserDataManager::IsCanEnterRoom) break;
      TurnToRoom(1);
      EventMgr::Notify(EventUtil::onNotifyGuideEnd);
      break;
    case layer::kRoom2: TurnToRoom(2); break;
    case layer::kRoom3: TurnToRoom(3); break;
    case layer::kRoom4: TurnToRoom(4); break;
    case layer::kTower1: TapDutyPost(1, save.Tower1Data()); break;
    case layer::kTower2: TapDutyPost(2, save.Tower2Data()); break;
    case layer::kRoom5: TurnToRoom(5); break;
    case layer::kHallPost: TapDutyPost(3, save.Temple1Data()); break;
    case layer::kStorySpot:
      if (const auto spot = SpotNumber(hit.gameObject().name())) {
        PlotManager::instance().OpenPanel(*spot);
      } else {
        Debuger::LogError("a story spot is named \"" + hit.gameObject().name() + "\", not by a number 1 to 10");
      }
      break;
    case layer::kFarm:
      TurnToRoom(6);
      FendrakeHelper::Track("farmland", {1, "", "", "", ""});
      break;
    case layer::kKitchen:
      TurnToRoom(7);
      // The desks are redrawn on entering, after the camera has been asked to turn to the kitchen.
      KitchenManager::instance().FlushDesk();
      FendrakeHelper::Track("kitchen", {1, "", ""});
      break;
    case layer::kStudio:
      TurnToRoom(8);
      FendrakeHelper::Track("studio", {1, "", ""});
      break;
    case layer::kNamed: TapNamedObject(hit.gameObject().name()); break;
    default: break;
  }
}

void GameMap::TurnToRoom(int roomId) {
  if (CameraMgr* cameras = MyCameraMgr.get()) cameras->TurnToRoom(roomId, false);
}

// A post has three cases: no monk opens the choice of one and is tracked, a monk still on duty
// ignores the tap, and a finished duty opens its end panel. Posts 1 and 2 are the towers, 3 is the
// hall.
void GameMap::TapDutyPost(int post, const DutyData& duty) {
  if (duty.IsHaveMonk) {
    if (!duty.IsSuc) return;  // still on duty
    GameUi::Current().Open(to_open::DutyEnd{post});
    return;
  }
  GameUi::Current().Open(to_open::DutyChooseMonk{post});
  FendrakeHelper::Track("duty", {0, 0, post});
}

// The numbers in the constants' names are not scene room ids: kRoom15 leads to room 12 and kRoom16
// to room 13. An unknown name does nothing.
void GameMap::TapNamedObject(const std::string& name) {
  if (name == map_names::kRoomZushi) {
    TurnToRoom(9);
  } else if (name == map_names::kRoomJala) {
    TurnToRoom(11);
  } else if (name == map_names::kRoom15) {
    TurnToRoom(12);
  } else if (name == map_names::kRoom16) {
    TurnToRoom(13);
  } else if (name == map_names::kAddPeople) {
    // The prompt stands only while a rescue can start; a tap that gets through otherwise
    // (the prompt is switched off a frame late) must not start a second one.
    if (!HoldsMonkTen()) {
      // Without a monk whose id is "10" the player only gets a message, whatever the countdown
      // says.
      GameUi::Current().ToastKey("5193");
    } else if (UserDataManager::instance().Room12_saveCD() == -1 && DutyManager::instance().GetMonkNum(2) < 8) {
      // Opens only with the countdown at -1 and a count below 8, matching the eight retainer beds,
      // 11 to 18: a count of 7 still opens it, 8 does not.
      GameUi::Current().Open(to_open::SaveMonk{});
    }
  }
}
