#pragma once
// A one-shot runner: a scene object that waits for an asynchronous operation (a check
// polled once a frame) or runs a per-frame task to its end, then calls back, removes its
// own object and ends a frame later. Its object survives scene loads.
#include <functional>

#include "engine/component.h"
#include "engine/task.h"

class FrameTaskExecutor : public engine::Component {
 public:
  using IsDone = std::function<bool()>;

  std::function<void()> DoneCallback;

  // A new object named "FrameTaskExecutor" carrying the runner.
  static FrameTaskExecutor* Create(IsDone operation, std::function<void()> callback);
  static FrameTaskExecutor* Create(engine::Task task, std::function<void()> callback);
  // The same on this runner. An empty operation counts as done at once.
  void Do(IsDone operation, std::function<void()> callback);
  void Do(engine::Task task, std::function<void()> callback);

  void Start() override;

 private:
  engine::Task Run(IsDone operation, engine::Task task);
};
