#pragma once
// Spreads callbacks over frames: named queues that each run one callback a frame, an
// "immediate" queue emptied every frame, and routines that run callbacks one after
// another, after a delay, at intervals or every frame until told to stop.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/http.h"
#include "engine/task.h"

class CoroutineRunner : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr std::string_view IMMEDIATE_TASK = "immediate";

  void AddActionToQueue(const std::string& taskName, Action callback);
  void AddActionToImmediate(Action callback);
  // Empties the queue; it keeps its place in the visiting order.
  void ClearQueue(const std::string& taskName);

  // Empties "immediate" (callbacks it gains meanwhile included), then runs the front
  // callback of every other queue, in the order the queues were made.
  void Update() override;

  // Routines; start one with engine::TaskRunner::Start(routine, runner). Waits are in
  // scaled game time.
  static engine::Task ActionOneByOne(std::vector<Action> callbacks);
  static engine::Task ActionOneByOneWithDelay(std::vector<Action> callbacks, float delayTime);
  static engine::Task ActionAfterDelay(Action callback, float delayTime);
  template <class T>
  static engine::Task ActionAfterDelay(std::function<void(T)> callback, float delayTime, T para) {
    co_await engine::WaitSeconds{delayTime};
    if (callback) callback(std::move(para));
  }
  static engine::Task DelayBetweenActions(Action a, float delayTime, Action b);
  // Runs `test` every `interval` until it answers false.
  static engine::Task InfiniteDoOneAction(std::function<bool()> test, float interval);
  // From the next frame on, runs `test` every frame until it answers false.
  static engine::Task EveryFrameDoOneAction(std::function<bool()> test);
  // Fetches `path` (an address or a file) and hands over the finished request, failed or not.
  static engine::Task WWWLoader(std::string path, std::function<void(const engine::HttpRequest&)> onSucceed);

  // The callback most recently taken from a named queue.
  Action mInvokeAction;

 private:
  struct Queue {
    std::string name;
    std::deque<Action> actions;
  };
  Queue& QueueNamed(const std::string& name);

  std::vector<std::unique_ptr<Queue>> mQueues;  // in the order they were made
  std::unordered_map<std::string, std::size_t> mQueuedActions;
};
