/*
 * Each Behave call either walks the visitor one step toward its place in the line or lets it
 * stand. The place is asked for anew every time, so a changed place sets it walking again.
 */
#include "simulation/figures/line_up_to_door.h"

#include <cmath>

#include "engine/game_object.h"
#include "simulation/figures/customer.h"
#include "simulation/map/room_with_play.h"

namespace {

// Closer than this counts as standing on the place.
constexpr float kOnPlace = 0.00001f;

}  // namespace

LineUpToDoor::LineUpToDoor(Customer& owner) : owner_(owner), movement_(std::make_unique<Movement>(owner)) {}

void LineUpToDoor::Behave() {
  RoomWithPlay* room = owner_.MyRoom();
  if (!room) return;
  engine::Vector3 place = room->GetTargetPos(owner_.RoomLineId);
  // Movement keeps figures at z = y, so the target must match or the distance would never reach
  // zero.
  place.z = place.y;
  if (engine::Vector3::Distance(owner_.transform().position(), place) >= kOnPlace) {
    owner_.SetAnimatorController(AnimatorControllerType::walk);
    movement_->Destination = place;
    movement_->Move();
    owner_.ChangeVertical(true);
    return;
  }
  owner_.SetAnimatorController(AnimatorControllerType::Idle);
  // Reached only when standing on the place; a visitor left at the head asks again on the next
  // call.
  if (room->IsQueneTop(owner_.RoomLineId)) room->Dequeue();
}
