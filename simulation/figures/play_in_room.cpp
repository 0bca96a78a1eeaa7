#include "simulation/figures/play_in_room.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/visit_rules.h"

PlayInRoom::PlayInRoom(Customer& owner) : BehaviourWithMovement(owner), m_customer(owner) {}

void PlayInRoom::PlayMovingActionType() { m_owner.SetAnimatorController(AnimatorControllerType::Run); }

void PlayInRoom::FaceForSitting() {
  const int room = m_customer.RoomId;
  const int point = m_customer.MyPointIndex;
  if (room == 1 || room == 5 || room == 9 || room == 11) {
    m_customer.ChangeVertical(true);
    if (room == 5 && point >= 3 && point <= 5) m_customer.transform().setLocalEulerAngles({0, 180, 0});
  } else if (room == 13) {
    m_customer.ChangeVertical(true);
    m_customer.transform().setLocalEulerAngles({0, 180, 0});
  }
}

void PlayInRoom::StartPlaying() {
  UserDataManager& save = UserDataManager::instance();
  m_needPlayTime = visit_rules::PlaySeconds(m_customer.RoomId, save.IsOkGuideStep4());
  m_customer.SayLine(Customer::Line::Complete);
}

void PlayInRoom::PlayGame() {
  if (!m_isShowBeforePlay) {
    if (curTime < m_showTimeBeforePlay) {
      m_customer.SetAnimatorController(AnimatorControllerType::Sit);
      FaceForSitting();
      curTime += engine::Time::deltaTime();
      return;
    }
    m_isShowBeforePlay = true;
    curTime = 0;
  }
  m_customer.SetAnimatorController(AnimatorControllerType::Play);
  if (curTime == 0) StartPlaying();
  if (curTime >= m_needPlayTime) {
    PlayGameCallback();
    return;
  }
  curTime += engine::Time::deltaTime();
}

void PlayInRoom::PlayGameCallback() {
  m_customer.PlayComplete(true);
  m_customer.LeaveRooms();
  m_customer.SayLine(Customer::Line::Leave);
  UserDataManager& save = UserDataManager::instance();
  save.SetTotalCustomerNum(save.TotalCustomerNum() + 1);
  save.SetDaily_customerNum(save.Daily_customerNum() + 1);
  m_isShowBeforePlay = false;
  curTime = 0;
  if (!save.IsOkGuideStep4() && save.IsOpenGuide()) EventMgr::Notify(EventUtil::onGuideTriggered, 4);
}
