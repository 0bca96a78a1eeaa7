/*
 * Takes a visitor through its stay at a play point: it sits for showTimeBeforePlay_, plays for
 * needPlayTime_, then leaves the room. PlayGame advances this by one frame per call. One clock,
 * curTime, serves both phases and is set back to zero between them and at the end.
 */
#include "simulation/figures/play_in_room.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/visit_rules.h"

PlayInRoom::PlayInRoom(Customer& owner) : BehaviourWithMovement(owner), customer_(owner) {}

void PlayInRoom::PlayMovingActionType() { owner_.SetAnimatorController(AnimatorControllerType::Run); }

// Rooms not named here keep the facing the visitor arrived with. In room 5 only points 3 to 5 are
// turned: point 4 gets the half turn, point 2 does not.
void PlayInRoom::FaceForSitting() {
  const int room = customer_.RoomId;
  const int point = customer_.MyPointIndex;
  if (room == 1 || room == 5 || room == 9 || room == 11) {
    customer_.ChangeVertical(true);
    if (room == 5 && point >= 3 && point <= 5) customer_.transform().setLocalEulerAngles({0, 180, 0});
  } else if (room == 13) {
    customer_.ChangeVertical(true);
    customer_.transform().setLocalEulerAngles({0, 180, 0});
  }
}

void PlayInRoom::StartPlaying() {
  UserDataManager& save = UserDataManager::instance();
  needPlayTime_ = visit_rules::PlaySeconds(customer_.RoomId, save.IsOkGuideStep4());
  customer_.SayLine(Customer::Line::Complete);
}

void PlayInRoom::PlayGame() {
  if (!isShowBeforePlay_) {
    if (curTime < showTimeBeforePlay_) {
      customer_.SetAnimatorController(AnimatorControllerType::Sit);
      FaceForSitting();
      curTime += engine::Time::deltaTime();
      return;
    }
    isShowBeforePlay_ = true;
    // Zero also marks the first frame of play, on which StartPlaying below sets the play time
    // before it is compared.
    curTime = 0;
  }
  customer_.SetAnimatorController(AnimatorControllerType::Play);
  if (curTime == 0) StartPlaying();
  if (curTime >= needPlayTime_) {
    PlayGameCallback();
    return;
  }
  curTime += engine::Time::deltaTime();
}

void PlayInRoom::PlayGameCallback() {
  customer_.PlayComplete(true);
  customer_.LeaveRooms();
  customer_.SayLine(Customer::Line::Leave);
  UserDataManager& save = UserDataManager::instance();
  save.SetTotalCustomerNum(save.TotalCustomerNum() + 1);
  save.SetDaily_customerNum(save.Daily_customerNum() + 1);
  // Puts the behaviour back to its sitting phase, so the same object can serve the visitor's next
  // play.
  isShowBeforePlay_ = false;
  curTime = 0;
  // Step 4 is announced only after the visitor has left and been counted, and only while the guide
  // is open and that step not yet done.
  if (!save.IsOkGuideStep4() && save.IsOpenGuide()) EventMgr::Notify(EventUtil::onGuideTriggered, 4);
}
