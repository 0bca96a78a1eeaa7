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
  std::string timerName_;
  int repeatCount_ = 0;
  int currentRepeat_ = 0;
  bool isIgnoreTimeScale_ = false;
  TimerCallBack callBack_;
  TimerArgs objs_;
  float timerSpace_ = 0;
  float currentTimer_ = 0;
  bool isDone_ = false;
  bool isStop_ = false;

  // Advances by this frame's time and completes the timer when its interval is reached.
  void Update();
  // Calls it, counts the call and re-arms it unless that was the last call.
  void CompleteTimer();
  // Calls the callback; a failure inside it is logged and otherwise ignored.
  void CallBackTimer();
  void ResetTimer();

  void OnInit() override {}
  void OnPop() override;
  void OnPush() override { isStop_ = true; }
};
