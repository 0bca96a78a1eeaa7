/*
 * Runs callbacks over time, either from named queues that Update works through each frame or from
 * coroutines that wait between calls. Queues are made on first use and never removed, so a name
 * keeps its index and its turn. Empty callbacks are skipped when their turn comes.
 */
#include "frame/coroutines/coroutine_runner.h"

CoroutineRunner::Queue& CoroutineRunner::QueueNamed(const std::string& name) {
  const auto found = mQueuedActions.find(name);
  if (found != mQueuedActions.end()) return *mQueues[found->second];
  mQueuedActions.emplace(name, mQueues.size());
  // Each queue has its own allocation, so the reference Update holds stays valid when a callback
  // adds a queue and the vector grows.
  mQueues.push_back(std::make_unique<Queue>(Queue{name, {}}));
  return *mQueues.back();
}

void CoroutineRunner::AddActionToQueue(const std::string& taskName, Action callback) {
  QueueNamed(taskName).actions.push_back(std::move(callback));
}

void CoroutineRunner::AddActionToImmediate(Action callback) {
  AddActionToQueue(std::string(IMMEDIATE_TASK), std::move(callback));
}

void CoroutineRunner::ClearQueue(const std::string& taskName) {
  if (taskName.empty()) return;
  const auto found = mQueuedActions.find(taskName);
  if (found != mQueuedActions.end()) mQueues[found->second]->actions.clear();
}

void CoroutineRunner::Update() {
  const auto immediate = mQueuedActions.find(std::string(IMMEDIATE_TASK));
  if (immediate != mQueuedActions.end()) {
    Queue& queue = *mQueues[immediate->second];
    while (!queue.actions.empty()) {
      // The callback leaves the queue before it runs, so it may add to the queue or clear it. One
      // that puts itself back into "immediate" every time would keep this loop from ending.
      Action next = std::move(queue.actions.front());
      queue.actions.pop_front();
      if (next) next();
    }
  }
  // A queue made by a callback of this pass waits for the next frame.
  const std::size_t count = mQueues.size();
  // The "immediate" queue is visited here too, but is empty unless a callback of this pass has
  // refilled it.
  for (std::size_t i = 0; i < count; ++i) {
    Queue& queue = *mQueues[i];
    if (queue.actions.empty()) continue;
    mInvokeAction = std::move(queue.actions.front());
    queue.actions.pop_front();
    if (mInvokeAction) mInvokeAction();
  }
}

// The list is taken by value because the coroutine outlives the call that made it. The first
// callback runs without a wait, and an empty one still uses up its frame.
engine::Task CoroutineRunner::ActionOneByOne(std::vector<Action> callbacks) {
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    if (i > 0) co_await engine::NextFrame{};
    if (callbacks[i]) callbacks[i]();
  }
}

engine::Task CoroutineRunner::ActionOneByOneWithDelay(std::vector<Action> callbacks, float delayTime) {
  for (auto& callback : callbacks) {
    if (callback) callback();
    // The wait also follows the last callback, so the routine ends delayTime after it.
    co_await engine::WaitSeconds{delayTime};
  }
}

engine::Task CoroutineRunner::ActionAfterDelay(Action callback, float delayTime) {
  co_await engine::WaitSeconds{delayTime};
  if (callback) callback();
}

engine::Task CoroutineRunner::DelayBetweenActions(Action a, float delayTime, Action b) {
  if (a) a();
  co_await engine::WaitSeconds{delayTime};
  if (b) b();
}

engine::Task CoroutineRunner::InfiniteDoOneAction(std::function<bool()> test, float interval) {
  do {
    co_await engine::WaitSeconds{interval};
  } while (test && test());
}

engine::Task CoroutineRunner::EveryFrameDoOneAction(std::function<bool()> test) {
  do {
    co_await engine::NextFrame{};
  } while (test && test());
}

engine::Task CoroutineRunner::WWWLoader(std::string path, std::function<void(const engine::HttpRequest&)> onSucceed) {
  engine::HttpRequestSpec spec;
  spec.url = std::move(path);
  const std::unique_ptr<engine::HttpRequest> request = engine::Http::Send(std::move(spec));
  // The request is owned by the coroutine's own frame, so this pointer stays good through the
  // wait.
  engine::HttpRequest* waiting = request.get();
  co_await engine::WaitUntil{[waiting] { return waiting->done(); }};
  if (onSucceed) onSucceed(*request);
}
