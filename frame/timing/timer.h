#pragma once
// The game's timer service: delayed and repeating calls measured in frame time, advanced
// once per frame by event 1 once Init has run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/timing/timer_event.h"

class Timer {
 public:
  using Handle = std::shared_ptr<TimerEvent>;

  static void Init();
  static void Update();

  // Creates and starts a timer; nothing is called at creation, whatever the interval.
  // Without a name (nullopt) the timer is named by a number unique to it.
  static Handle AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                         std::optional<std::string> timerName, TimerCallBack callBack, TimerArgs objs = {});

  static Handle DelayCallBack(float delayTime, TimerCallBack callBack, TimerArgs objs = {});
  static Handle DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack, TimerArgs objs = {});

  static Handle CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack, TimerArgs objs = {});
  static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                        TimerArgs objs = {});
  static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, const std::string& timerName,
                                        TimerCallBack callBack, TimerArgs objs = {});
  static Handle CallBackOfIntervalTimer(float spaceTime, int callBackCount, TimerCallBack callBack,
                                        TimerArgs objs = {});
  static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                        TimerCallBack callBack, TimerArgs objs = {});
  static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                        const std::string& timerName, TimerCallBack callBack, TimerArgs objs = {});

  // Stops a live timer, calling it once first (uncounted) when asked.
  static void DestroyTimer(const Handle& timer, bool isCallBack);
  static void DestroyTimer(const std::string& timerName, bool isCallBack);
  static void DestroyAllTimer(bool isCallBack);

  static void ResetTimer(const Handle& timer);
  static void ResetTimer(const std::string& timerName);
  static bool GetIsExistTimer(const std::string& timerName);
  // The first live timer of the name; throws std::runtime_error when there is none.
  static Handle GetTimer(const std::string& timerName);

  // A timer whose progress is traced in the log.
  static inline Handle test;

 private:
  static bool Holds(const TimerEvent* timer);
  static void Remove(const TimerEvent* timer);
  static void TraceTest();

  // Creation order. During a pass removed timers are left as empty slots, so that the
  // pass's position stays valid; the pass compacts the list when it ends.
  static inline std::vector<Handle> timers_;
  static inline int passDepth = 0;
};
