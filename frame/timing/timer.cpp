/*
 * Keeps the live timers in one static list and walks it on each update, where every TimerEvent
 * advances itself and makes its own calls. The creating functions all end in AddTimer, which
 * appends to the list. Callbacks run in the middle of the walk and may create, destroy or reset
 * timers, so passDepth tells the removing code whether slots must stay in place.
 */
#include "frame/timing/timer.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/log.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"

namespace {
// The number behind an unnamed timer's name: unique per timer.
std::string NextTimerNumber() {
  static unsigned long next = 0;
  return std::to_string(++next);
}
}  // namespace

void Timer::Init() { EventMgr::Register(EventUtil::onApplicationUpdate, &Timer::Update); }

void Timer::Update() {
  // A callback may itself call Update. Only the outermost pass compacts the list, since an inner
  // one would shift slots under the outer index.
  ++passDepth;
  // The size is read afresh because callbacks may append; a timer created by one is reached in
  // this same pass and already receives this frame's time.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    const Handle timer = timers_[i];  // keeps it alive while its callback runs
    if (!timer) continue;
    timer->Update();
    // isDone_ is still set only if CompleteTimer did not re-arm the timer. The callback may have
    // emptied the slot already.
    if (timer->isDone_ && timers_[i] == timer) timers_[i] = nullptr;
  }
  if (--passDepth == 0) std::erase(timers_, nullptr);
  TraceTest();
}

void Timer::TraceTest() {
  if (!test) return;
  engine::Log::Info(fmt::format("Test {} {} {} isDone {}", test->timerName_, test->currentTimer_,
                                Holds(test.get()) ? "True" : "False", test->isDone_ ? "True" : "False"));
}

Timer::Handle Timer::AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                              std::optional<std::string> timerName, TimerCallBack callBack, TimerArgs objs) {
  auto timer = std::make_shared<TimerEvent>();
  timer->timerName_ = timerName ? std::move(*timerName) : NextTimerNumber();
  timer->repeatCount_ = callBackCount;
  timer->isIgnoreTimeScale_ = isIgnoreTimeScale;
  timer->callBack_ = std::move(callBack);
  timer->objs_ = std::move(objs);
  timer->timerSpace_ = spaceTime;
  timers_.push_back(timer);
  return timer;
}

Timer::Handle Timer::DelayCallBack(float delayTime, TimerCallBack callBack, TimerArgs objs) {
  return DelayCallBack(delayTime, false, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack, TimerArgs objs) {
  // A count of 0 equals the untouched currentRepeat_ of 0, so the timer ends after one call.
  return AddTimer(delayTime, isIgnoreTimeScale, 0, std::nullopt, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack, TimerArgs objs) {
  // currentRepeat_ stays 0 and never meets -1, so the timer is re-armed after each call.
  return AddTimer(spaceTime, false, -1, std::nullopt, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                             TimerArgs objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, -1, std::nullopt, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, const std::string& timerName,
                                             TimerCallBack callBack, TimerArgs objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, -1, timerName, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(float spaceTime, int callBackCount, TimerCallBack callBack,
                                             TimerArgs objs) {
  return AddTimer(spaceTime, false, callBackCount, std::nullopt, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                             TimerCallBack callBack, TimerArgs objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, std::nullopt, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                             const std::string& timerName, TimerCallBack callBack, TimerArgs objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, timerName, std::move(callBack), std::move(objs));
}

bool Timer::Holds(const TimerEvent* timer) {
  // Emptied slots hold null too, so without this test a null timer would be found during a pass.
  return timer != nullptr &&
         std::any_of(timers_.begin(), timers_.end(), [timer](const Handle& t) { return t.get() == timer; });
}

void Timer::Remove(const TimerEvent* timer) {
  const auto it = std::find_if(timers_.begin(), timers_.end(), [timer](const Handle& t) { return t.get() == timer; });
  if (it == timers_.end()) return;
  // Erasing the current or an earlier slot in mid-pass would move the later timers down, and the
  // pass would step over one.
  if (passDepth > 0) {
    *it = nullptr;
  } else {
    timers_.erase(it);
  }
}

void Timer::DestroyTimer(const Handle& timer, bool isCallBack) {
  if (!Holds(timer.get())) {
    engine::Log::Error(std::string("Timer DestroyTimer error: dont exist timer ") + (timer ? "TimerEvent" : ""));
    return;
  }
  // The timer is still in the list during this call, so its callback can look it up or remove it;
  // Remove then finds nothing and returns.
  if (isCallBack) timer->CallBackTimer();
  Remove(timer.get());
}

void Timer::DestroyTimer(const std::string& timerName, bool isCallBack) {
  // Callbacks may change timers_, so the walk goes over a copy. Holds then skips the timers that
  // an earlier callback destroyed.
  const std::vector<Handle> live = timers_;
  for (const Handle& timer : live)
    if (timer && timer->timerName_ == timerName && Holds(timer.get())) DestroyTimer(timer, isCallBack);
}

void Timer::DestroyAllTimer(bool isCallBack) {
  if (isCallBack) {
    const std::vector<Handle> live = timers_;
    for (const Handle& timer : live)
      if (Holds(timer.get())) timer->CallBackTimer();  // not one an earlier call destroyed
  }
  // Timers created by the callbacks above go too, as the list is emptied after them.
  if (passDepth > 0) {
    std::fill(timers_.begin(), timers_.end(), nullptr);
  } else {
    timers_.clear();
  }
}

void Timer::ResetTimer(const Handle& timer) {
  if (!Holds(timer.get())) {
    engine::Log::Error(std::string("Timer ResetTimer error: dont exist timer ") + (timer ? "TimerEvent" : ""));
    return;
  }
  // Restarts both the interval and the count: a timer of 3 calls that has made 2 gets 3 more.
  // Reset from its own callback, it still counts that call and has 2 left.
  timer->currentTimer_ = 0;
  timer->currentRepeat_ = 0;
}

void Timer::ResetTimer(const std::string& timerName) {
  for (const Handle& timer : timers_)
    if (timer && timer->timerName_ == timerName) ResetTimer(timer);
}

bool Timer::GetIsExistTimer(const std::string& timerName) {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Handle& t) { return t && t->timerName_ == timerName; });
}

Timer::Handle Timer::GetTimer(const std::string& timerName) {
  for (const Handle& timer : timers_)
    if (timer && timer->timerName_ == timerName) return timer;
  throw std::runtime_error("Get Timer  Exception not find ->" + timerName + "<-");
}
