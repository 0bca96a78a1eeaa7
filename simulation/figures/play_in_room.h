#pragma once
// A visitor's stay at its play point: it walks there, sits for a moment, plays for the
// room's time (kowtows, prays, sleeps or writes), then pays and leaves.
#include "simulation/figures/behaviour_with_movement.h"

class Customer;

class PlayInRoom : public BehaviourWithMovement {
 public:
  static constexpr float kSeatedSeconds = 1.333f;

  explicit PlayInRoom(Customer& owner);

  // Seconds spent in the current phase.
  float curTime = 0;
  float needPlayTime_ = 0;
  float showTimeBeforePlay_ = kSeatedSeconds;
  // The seated phase is over.
  bool isShowBeforePlay_ = false;

  void PlayMovingActionType() override;
  void ArriveIn() override { PlayGame(); }

  void PlayGame();

 private:
  void PlayGameCallback();
  // The seated facing of the room and point.
  void FaceForSitting();
  void StartPlaying();

  Customer& customer_;
};
