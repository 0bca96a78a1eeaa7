#pragma once
// One timer of the timer service: an interval, a time flag, a repeat count (0 one call,
// negative endless, n >= 1 exactly n calls), a name and the callback with its arguments.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "frame/singletons/heap_object_pool.h"

using TimerArgs = std::vector<std::any>;
using TimerCallBack = std::function<void(const TimerArgs&)>;

class TimerEvent : public IHeapObjectInterface {
 public:
  std::string m_timerName;
  int m_repeatCount = 0;
  int m_currentRepeat = 0;
  bool m_isIgnoreTimeScale = false;
  TimerCallBack m_callBack;
  TimerArgs m_objs;
  float m_timerSpace = 0;
  float m_currentTimer = 0;
  bool m_isDone = false;
  bool m_isStop = false;

  // Advances by this frame's time and completes the timer when its interval is reached.
  void Update();
  // Calls it, counts the call and re-arms it unless that was the last call.
  void CompleteTimer();
  // Calls the callback; a failure inside it is logged and otherwise ignored.
  void CallBackTimer();
  void ResetTimer();

  void OnInit() override {}
  void OnPop() override;
  void OnPush() override { m_isStop = true; }
};
