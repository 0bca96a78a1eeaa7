/*
 * Tracks which play points of a room are taken and who is waiting for one. Init must run first, as
 * it creates the point states. Register hands out rising tickets, and a ticket's place is its
 * number minus doneCount_, which Dequeue raises as it lets the head in.
 */
#include "simulation/map/room_with_play.h"

#include <algorithm>
#include <span>

#include "engine/game_object.h"
#include "engine/params.h"
#include "frame/save/equipment_data.h"
#include "frame/save/room_equipment.h"
#include "simulation/figures/customer.h"

namespace {

// A slot of the room not bought yet leaves only so many points usable; the rules are
// read in order and the last one that holds wins.
struct PointRule {
  int slot;
  int usable;
};
// Order matters, as a later rule overrides an earlier one: with slots 2 and 6 not bought, the
// value goes from 3 to 1 and ends at 1.
constexpr PointRule kRoom1Rules[] = {{2, 3}, {7, 2}, {6, 1}, {5, 0}};
constexpr PointRule kRoom5Rules[] = {{3, 6}, {2, 3}, {1, 0}};
constexpr PointRule kRoom13Rules[] = {{6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 0}};

std::span<const PointRule> RulesOf(int roomId) {
  switch (roomId) {
    case 1: return kRoom1Rules;
    case 5: return kRoom5Rules;
    case 13: return kRoom13Rules;
    default: return {};
  }
}

}  // namespace

void RoomWithPlay::Configure(const engine::Params& params) {
  RoomId = params.value("RoomId", RoomId);
  params.reference("DoorTrs", DoorTrs);
  params.reference("LineTopTrs", LineTopTrs);
  intervalDistanceOfLine_ = params.vector3("m_intervalDistanceOfLine", intervalDistanceOfLine_);
  mPointNum = params.value("mPointNum", mPointNum);
}

void RoomWithPlay::Init() { mPointStates.assign(static_cast<size_t>(mPointNum > 0 ? mPointNum : 0), false); }

// Taking the lowest free index yields a usable point whenever IsFull has just returned false; the
// usable count is not checked here.
int RoomWithPlay::TryGetPoint() {
  const auto free = std::find(mPointStates.begin(), mPointStates.end(), false);
  if (free == mPointStates.end()) return -1;
  *free = true;
  return static_cast<int>(free - mPointStates.begin());
}

void RoomWithPlay::ResetPoint(int index) {
  if (index >= 0 && index < static_cast<int>(mPointStates.size())) mPointStates[static_cast<size_t>(index)] = false;
}

int RoomWithPlay::UsablePoints() const {
  int usable = mPointNum;
  const std::vector<EquipmentData>* slots = RoomEquipment(RoomId);
  if (!slots) return usable;
  for (const PointRule& rule : RulesOf(RoomId)) {
    const bool bought = rule.slot < static_cast<int>(slots->size()) && (*slots)[static_cast<size_t>(rule.slot)].unlockSecondaryNum > 0;
    if (!bought) usable = rule.usable;
  }
  return usable;
}

bool RoomWithPlay::IsFull() {
  mCurPointNum = UsablePoints();
  if (mCurPointNum <= 0) return true;
  // The bound keeps the scan inside the states. Before Init there are none, and the empty range
  // then counts as full.
  const int usable = std::min(mCurPointNum, static_cast<int>(mPointStates.size()));
  return std::all_of(mPointStates.begin(), mPointStates.begin() + usable, [](bool taken) { return taken; });
}

int RoomWithPlay::Register(Customer* customer) {
  customerQueue_.push_back(customer ? customer->handle<Customer>() : engine::Handle<Customer>{});
  return registerCount_++;
}

bool RoomWithPlay::IsQueneTop(int lineId) const { return lineId - doneCount_ <= 0; }

engine::Vector3 RoomWithPlay::GetTargetPos(int lineId) const {
  const engine::GameObject* head = LineTopTrs.get();
  const engine::Vector3 top = head ? head->transform().position() : engine::Vector3{};
  // With 3 done, ticket 5 stands two steps back, at the head plus (-0.8, -0.6, 0) for the default
  // step. Tickets already let in stay at the head.
  return top + intervalDistanceOfLine_ * static_cast<float>(std::max(0, lineId - doneCount_));
}

void RoomWithPlay::Dequeue() {
  if (IsFull() || customerQueue_.empty()) return;
  const engine::Handle<Customer> head = customerQueue_.front();
  // The line moves on before the visitor is told, so its code sees the new state. A visitor that
  // is gone is still removed and counted, which keeps the remaining tickets matched to their
  // places.
  customerQueue_.pop_front();
  ++doneCount_;
  if (Customer* visitor = head.get()) visitor->EnterRoomAndPlay();
}
