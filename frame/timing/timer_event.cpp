/*
 * Moves one timer through its cycle: Update adds the frame's time, and once the interval is
 * reached CompleteTimer makes the call, counts it and either re-arms the timer or leaves isDone_
 * set, on which the owning list drops it.
 */
#include "frame/timing/timer_event.h"

#include <exception>

#include "engine/log.h"
#include "engine/time.h"
#include "frame/timing/timer.h"

void TimerEvent::Update() {
  currentTimer_ += isIgnoreTimeScale_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  // Time beyond the interval is not carried over: with an interval of 0.3 and frames of 0.2 the
  // call comes at 0.4 and the next at 0.8.
  if (currentTimer_ >= timerSpace_) isDone_ = true;
  if (isDone_) CompleteTimer();
}

void TimerEvent::CompleteTimer() {
  CallBackTimer();
  if (repeatCount_ >= 1) ++currentRepeat_;
  if (currentRepeat_ != repeatCount_) ResetTimer();
}

void TimerEvent::CallBackTimer() {
  if (Timer::test.get() == this) engine::Log::Info(std::string("CallBackTimer ") + (callBack_ ? "False" : "True"));
  if (!callBack_) return;
  try {
    callBack_(objs_);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  } catch (...) {
    engine::Log::Error("timer callback failed");
  }
}

void TimerEvent::ResetTimer() {
  isDone_ = false;
  currentTimer_ = 0;
}

void TimerEvent::OnPop() {
  timerName_.clear();
  repeatCount_ = 0;
  currentRepeat_ = 0;
  isIgnoreTimeScale_ = false;
  callBack_ = nullptr;
  objs_.clear();
  timerSpace_ = 0;
  currentTimer_ = 0;
  isDone_ = false;
  isStop_ = false;
}
