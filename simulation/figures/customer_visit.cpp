// A visitor's visit, from the temple door to the end of the street.
#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "frame/currency/coin_manager.h"
#include "frame/currency/coin_text.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "frame/tween/anim_system.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/customer_behaviour_mgr.h"
#include "simulation/figures/marketing.h"
#include "simulation/figures/visit_rules.h"
#include "simulation/figures/way_point_manager.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/map_random.h"
#include "simulation/map/room_with_play.h"

namespace {

// The pause between the end of the walk to a room and the entry into its view.
constexpr float kPauseAtRoom = 0.01f;

::GameMap* Map() { return GlobalManager::instance().GameMap(); }

WayPointManager* Paths() {
  ::GameMap* map = Map();
  return map ? map->MyWayPointMgr.get() : nullptr;
}

// Tells whether an unlock step is among those owned in the save.
bool HasStep(int step) {
  const std::vector<int>& owned = UserDataManager::instance().UnlockRoomIds();
  return std::find(owned.begin(), owned.end(), step) != owned.end();
}

}  // namespace

RoomWithPlay* Customer::MyRoom() const {
  ::GameMap* map = Map();
  return map ? map->GetRoomById(RoomId) : nullptr;
}

// Visitors walk twice as fast until the first guide step is done.
float Customer::GuideSpeed() const { return UserDataManager::instance().IsOkGuideStep1() ? 1.0f : 2.0f; }

// The room is chosen first because the path depends on it. Without a way point manager the path is
// empty, which the walking behaviour treats as arrived, so the visit still goes on to
// ArriveAtRoom.
void Customer::ArriveToRoom(int source) {
  mIsClicked = true;
  RoomId = GetRandomRoomId();
  WayPointManager* paths = Paths();
  GOGOGO(paths ? paths->GetWay_Door2Room(RoomId) : std::vector<engine::Vector3>{}, GuideSpeed(),
         [self = handle<Customer>()] {
           if (Customer* visitor = self.get()) visitor->ArriveAtRoom();
         });
  FendrakeHelper::Track("customer", {source});
  ++FendrakeHelper::levelStartNum;
}

// The step is checked before TryGetPoint, so no point is asked for in a room that is still locked.
// A point taken here belongs to the visitor until LeaveRooms resets it; on failure MyPointIndex is
// left alone.
bool Customer::TakePointIn(int roomId, int unlockStep) {
  if (!HasStep(unlockStep)) return false;
  ::GameMap* map = Map();
  RoomWithPlay* room = map ? map->GetRoomById(roomId) : nullptr;
  const int point = room ? room->TryGetPoint() : -1;
  if (point < 0) return false;
  MyPointIndex = point;
  return true;
}

int Customer::GetRandomRoomId() {
  // The guest rooms and the two small halls first, while they have a free point.
  static constexpr struct {
    // Tried in this order, each room with the unlock step it needs: {2, 3} means room 2 once step
    // 3 is owned.
    int room, step;
  } kDirect[] = {{2, 3}, {3, 6}, {9, 11}, {11, 13}};
  for (const auto& [room, step] : kDirect)
    if (TakePointIn(room, step)) return room;
  const int draw = MapRandom::DrawInt(1, 100);
  // The further draw is passed as a function, so it happens only if QueueRoom calls it. No point
  // is taken on this way; a visitor in a line gets one in EnterRoomAndPlay.
  return visit_rules::QueueRoom(draw, HasStep(16), HasStep(9), [] { return MapRandom::DrawInt(1, 100); });
}

void Customer::ArriveAtRoom() {
  // The finished walk would call this arrival again on every frame; stopping the behaviour keeps
  // it to one call until EnterRoomView lets it run again.
  IsBehaviourStop = true;
  UserDataManager& save = UserDataManager::instance();
  if (!save.IsOkGuideStep3() && save.IsOpenGuide()) {
    // Marked as done before the event goes out, so later arrivals do not trigger the step again.
    save.SetIsOkGuideStep3(true);
    EventMgr::Notify(EventUtil::onGuideTriggered, 3);
  }
  // Scaling from one to one changes nothing on screen; the animation serves as a timer whose end
  // opens the room view.
  AnimSystem::Scale(&gameObject(), engine::Vector3::One(), engine::Vector3::One(), kPauseAtRoom, InterpType::Default,
                    false, RepeatType::Once, -1, 0,
                    [self = handle<Customer>()](const AnimParameter&) {
                      if (Customer* visitor = self.get()) visitor->EnterRoomView();
                    });
}

// Moves the figure from the end of its street walk to the room's own door and picks the behaviour
// for that kind of room. Without a door it logs the error and the visit goes no further.
void Customer::EnterRoomView() {
  IsBehaviourStop = false;
  RoomWithPlay* room = MyRoom();
  const engine::GameObject* door = room ? room->DoorTrs.get() : nullptr;
  if (!door) {
    Debuger::LogError("room " + std::to_string(RoomId) + " has no door for its visitors");
    return;
  }
  engine::Vector3 at = door->transform().position();
  // Depth is set to height, so a door at y 3 puts the figure at z 3.
  at.z = at.y;
  transform().setPosition(at);
  transform().setLocalScale(engine::Vector3::One());
  CustomerBehaviourMgr* behaviours = Behaviours();
  switch (RoomId) {
    case 1:
    case 5:
    case 13:
      // The ticket is taken before the line behaviour becomes current, so RoomLineId already
      // belongs to this visit on its first frame.
      RoomLineId = room->Register(this);
      behaviours->LineUpToDoor();
      break;
    case 2:
    case 3: behaviours->PlayInTileRoom(); break;
    default:
      // Rooms 9 and 11: to the point taken when the room was chosen.
      if (WayPointManager* paths = Paths()) behaviours->SwitchBehaveWithPath(0, paths->GetWay_InRoomToPoint(RoomId, MyPointIndex));
      break;
  }
}

// Takes the point first and walks to it with behaviour 0, playing in the room. When no point is
// free nothing is switched, so the visitor stays in the line.
void Customer::EnterRoomAndPlay() {
  IsBehaviourStop = false;
  RoomWithPlay* room = MyRoom();
  const int point = room ? room->TryGetPoint() : -1;
  if (point < 0) return;
  MyPointIndex = point;
  if (WayPointManager* paths = Paths()) Behaviours()->SwitchBehaveWithPath(0, paths->GetWay_InRoomToPoint(RoomId, point));
}

void Customer::PlayComplete(bool isGain) { PlayComplete(isGain, transform().position()); }

void Customer::PlayComplete(bool isGain, engine::Vector3 from) {
  if (!isGain) return;
  // The room's gain and the task's extra for this kind are paid together as one coin.
  const float sum = CoinManager::instance().GetGainByRoomId(RoomId) + TaskManager::instance().GetGainByCustomerId(Id);
  // As plain digits: a float written in its general format turns 10,000,000 and more
  // into an exponent, which is no coin amount.
  const std::optional<std::string> gain = FloatCoinText(sum);
  ::Entrance* entrance = Entrance.get();
  // A sum that gives no coin text, or a missing entrance, drops no coin.
  if (!gain || !entrance) return;
  entrance->ShowMoneyEffect(from, BigDecimal(*gain), visit_rules::CoinArea(RoomId, MyPointIndex));
}

void Customer::LeaveRooms() {
  IsBehaviourStop = false;
  // Freed before the walk out begins, so another visitor can take the point while this one is
  // still on its way to the door.
  if (RoomWithPlay* room = MyRoom()) room->ResetPoint(MyPointIndex);
  WayPointManager* paths = Paths();
  GOGOGO(paths ? paths->GetWay_InRoomToDoor(RoomId) : std::vector<engine::Vector3>{}, 1,
         [self = handle<Customer>()] {
           if (Customer* visitor = self.get()) visitor->LeaveStreet(visitor->RoomId);
         });
}

void Customer::LeaveStreet(int roomId) {
  RoomId = roomId;
  WayPointManager* paths = Paths();
  std::vector<engine::Vector3> path = paths ? paths->GetWay_Room2End(roomId) : std::vector<engine::Vector3>{};
  // The room path and the street path need not join, so the figure jumps to the first node. With
  // an empty path it stays where it is and counts as arrived.
  if (!path.empty()) transform().setPosition(path.front());
  GOGOGO(std::move(path), 1, [self = handle<Customer>()] {
    Customer* visitor = self.get();
    ::GameMap* map = Map();
    Marketing* street = map ? map->MyMarketing.get() : nullptr;
    // True at the end of the street, where the visit is over; Onclick passes false when the
    // visitor leaves the street for a room.
    if (visitor && street) street->RemoveCustomer(visitor, true);
  });
}
