#pragma once
// The plain singleton in front of one CoroutineRunner on a persistent object.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/task.h"
#include "frame/coroutines/coroutine_runner.h"
#include "frame/singletons/singleton.h"

class CoroutineManager : public Singleton<CoroutineManager> {
 public:
  static constexpr int MaxRunningCoroutinesCount = 5;

  // Makes the object "CoroutineRunner", kept across scene loads, with its runner.
  CoroutineManager();

  void DoAction(std::vector<CoroutineRunner::Action> callbacks);
  void DoActionWithDelay(std::vector<CoroutineRunner::Action> callbacks, float delay);
  void QueueAction(const std::string& taskName, CoroutineRunner::Action callback);
  void ImmediateAction(CoroutineRunner::Action callback);
  void ClearQueue(const std::string& taskName);
  void DoAction(engine::Task routine);
  // Destroys the runner (its object stays); routines on it stop.
  void Dispose() override;

  CoroutineRunner* hoster() const { return hoster_.get(); }

 private:
  engine::Handle<CoroutineRunner> hoster_;
};
