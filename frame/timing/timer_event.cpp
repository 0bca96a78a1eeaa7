#include "frame/timing/timer_event.h"

#include <exception>

#include "engine/log.h"
#include "engine/time.h"
#include "frame/timing/timer.h"

void TimerEvent::Update() {
  m_currentTimer += m_isIgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (m_currentTimer >= m_timerSpace) m_isDone = true;
  if (m_isDone) CompleteTimer();
}

void TimerEvent::CompleteTimer() {
  CallBackTimer();
  if (m_repeatCount >= 1) ++m_currentRepeat;
  if (m_currentRepeat != m_repeatCount) ResetTimer();
}

void TimerEvent::CallBackTimer() {
  if (Timer::test.get() == this) engine::Log::Info(std::string("CallBackTimer ") + (m_callBack ? "False" : "True"));
  if (!m_callBack) return;
  try {
    m_callBack(m_objs);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  } catch (...) {
    engine::Log::Error("timer callback failed");
  }
}

void TimerEvent::ResetTimer() {
  m_isDone = false;
  m_currentTimer = 0;
}

void TimerEvent::OnPop() {
  m_timerName.clear();
  m_repeatCount = 0;
  m_currentRepeat = 0;
  m_isIgnoreTimeScale = false;
  m_callBack = nullptr;
  m_objs.clear();
  m_timerSpace = 0;
  m_currentTimer = 0;
  m_isDone = false;
  m_isStop = false;
}
