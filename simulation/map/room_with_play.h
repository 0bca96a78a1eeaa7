#pragma once
// A room that visitors play in, as the scene sets it up: its id, its door and the head of
// its waiting line inside its room view, the step from one place in the line to the next,
// and its play points. How many of the points may be used depends on the equipment the
// player has bought; the line is first come, first served, and lets its head in whenever
// a usable point is free. Points and line live only while the game runs.
#include <deque>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}
class Customer;

class RoomWithPlay : public engine::Component {
 public:
  int RoomId = 0;
  engine::Handle<engine::GameObject> DoorTrs;
  engine::Handle<engine::GameObject> LineTopTrs;
  engine::Vector3 intervalDistanceOfLine_{-0.4f, -0.3f, 0};
  int mPointNum = 0;
  // True while a point is taken.
  std::vector<bool> mPointStates;
  // How many of the first points may be used now; IsFull works it out.
  int mCurPointNum = 0;
  // The waiting line, head first.
  std::deque<engine::Handle<Customer>> customerQueue_;
  int registerCount_ = 0;
  int doneCount_ = 0;

  void Configure(const engine::Params& params) override;
  void Init();

  // The first free point, now taken; -1 when every point is taken.
  int TryGetPoint();
  void ResetPoint(int index);
  // No usable point is free.
  bool IsFull();
  // Joins the line; the visitor's ticket.
  int Register(Customer* customer);
  bool IsQueneTop(int lineId) const;
  // The place of a ticket: the line's head, or so many steps behind it.
  engine::Vector3 GetTargetPos(int lineId) const;
  // Lets the head of the line in, when a usable point is free.
  void Dequeue();

 private:
  // The usable points of the room with its equipment as bought now.
  int UsablePoints() const;
};
