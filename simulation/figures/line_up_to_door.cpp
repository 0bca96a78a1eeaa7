#include "simulation/figures/line_up_to_door.h"

#include <cmath>

#include "engine/game_object.h"
#include "simulation/figures/customer.h"
#include "simulation/map/room_with_play.h"

namespace {

// Closer than this counts as standing on the place.
constexpr float kOnPlace = 0.00001f;

}  // namespace

LineUpToDoor::LineUpToDoor(Customer& owner) : m_owner(owner), m_movement(std::make_unique<Movement>(owner)) {}

void LineUpToDoor::Behave() {
  RoomWithPlay* room = m_owner.MyRoom();
  if (!room) return;
  engine::Vector3 place = room->GetTargetPos(m_owner.RoomLineId);
  place.z = place.y;
  if (engine::Vector3::Distance(m_owner.transform().position(), place) >= kOnPlace) {
    m_owner.SetAnimatorController(AnimatorControllerType::walk);
    m_movement->Destination = place;
    m_movement->Move();
    m_owner.ChangeVertical(true);
    return;
  }
  m_owner.SetAnimatorController(AnimatorControllerType::Idle);
  if (room->IsQueneTop(m_owner.RoomLineId)) room->Dequeue();
}
