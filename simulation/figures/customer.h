#pragma once
// A visitor, from passer-by to paying guest, and the monk figures of the dormitory and
// the side courtyard, which are drawn through the same class. The street hands a
// passer-by out of the pool (Init); a tap invites it (Onclick); its visit takes it to a
// room, through the room's line to a play point, and back out along the street into the
// pool. Nothing of a visit is saved.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "simulation/figures/entity.h"

class CustomerBehaviourMgr;
class Entrance;
class RoomWithPlay;

class Customer : public Entity {
 public:
  engine::Handle<::Entrance> Entrance;
  // The play point the visitor holds in its room; -1 for none.
  int MyPointIndex = -1;
  // The scene room of the current visit.
  int RoomId = 0;
  // The visitor's ticket in its room's waiting line.
  int RoomLineId = 0;
  // Taps that invite this passer-by, and those still needed.
  int hp_ = 1;
  int curHp_ = 1;
  // Taps are ignored: an invited visitor, or one that came by itself.
  bool mIsClicked = false;

  // Out of the pool: the kind, the walking speed, and whether it came by itself.
  void Init(const std::string& id, float speed, bool isAutoEnter);
  void Onclick() override;
  void ResetData() override;
  void SetAnimatorCtrIfPlay() override;

  // Walks the path at the speed (the figure switched on first), then the callback.
  void GOGOGO(std::vector<engine::Vector3> pathNodes, float speed, ArriveCallback endCallBack);
  void JustMove(std::vector<engine::Vector3> pathNodes, ArriveCallback endCallBack);

  // The visit, from the temple door: source 1 an invited passer-by, 2 one that came by itself.
  void ArriveToRoom(int source);
  // The room of the visit; takes the point at once in the guest rooms and rooms 9 and 11.
  int GetRandomRoomId();
  // The head of the room's line goes in to a free point.
  void EnterRoomAndPlay();
  // Drops the visit's coin (nothing without gain).
  void PlayComplete(bool isGain);
  // Pays from `from`: the coin drops a little below that point.
  void PlayComplete(bool isGain, engine::Vector3 from);
  // Frees the play point and walks to the room's door, then out along the street.
  void LeaveRooms();
  void LeaveStreet(int roomId);
  RoomWithPlay* MyRoom() const;

  // The first meeting with a kind opens its popup; later meetings count for its task.
  void NewCustomerCheck(const std::string& targetID);

  // The visitor's lines, shown in its bubble for 3 s.
  enum class Line { Enter, Complete, Leave };
  void SayLine(Line line);

  // Monk figures: seated and free (turned: from the back, mirrored), away at work
  // (hidden), resting (turned: lying at an angle), and a retainer resting.
  void WhenIamInRoom4_state0(bool isReversal);
  void WhenIamInRoom4_state1();
  void WhenIamInRoom4_state2(bool isReversal);
  void WhenIamInRoom12_state2(bool isReversal);

  CustomerBehaviourMgr* Behaviours() const;

 private:
  // The door-to-room walk has ended: a short pause, then into the room.
  void ArriveAtRoom();
  void EnterRoomView();
  float GuideSpeed() const;
  // Takes a free point of the room when its unlock step is owned; true when taken.
  bool TakePointIn(int roomId, int unlockStep);
};
