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
  float m_needPlayTime = 0;
  float m_showTimeBeforePlay = kSeatedSeconds;
  // The seated phase is over.
  bool m_isShowBeforePlay = false;

  void PlayMovingActionType() override;
  void ArriveIn() override { PlayGame(); }

  void PlayGame();

 private:
  void PlayGameCallback();
  // The seated facing of the room and point.
  void FaceForSitting();
  void StartPlaying();

  Customer& m_customer;
};
