/*
 * Runs one wait and then one callback on a scene object made for it. Both Create overloads build a
 * new object and pass on to Do, which stores the callback and starts Run with either a condition
 * or a task, leaving the other one empty.
 */
#include "content/file/frame_task_executor.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace {

FrameTaskExecutor* NewRunner() {
  return engine::World::CreateObject("FrameTaskExecutor")->AddComponent<FrameTaskExecutor>();
}

}  // namespace

FrameTaskExecutor* FrameTaskExecutor::Create(IsDone operation, std::function<void()> callback) {
  FrameTaskExecutor* runner = NewRunner();
  runner->Do(std::move(operation), std::move(callback));
  return runner;
}

FrameTaskExecutor* FrameTaskExecutor::Create(engine::Task task, std::function<void()> callback) {
  FrameTaskExecutor* runner = NewRunner();
  runner->Do(std::move(task), std::move(callback));
  return runner;
}

void FrameTaskExecutor::Do(IsDone operation, std::function<void()> callback) {
  // Stored before the start, because a Run with nothing to wait for goes straight on to the
  // callback.
  DoneCallback = std::move(callback);
  engine::TaskRunner::Start(Run(std::move(operation), engine::Task{}), this);
}

void FrameTaskExecutor::Do(engine::Task task, std::function<void()> callback) {
  DoneCallback = std::move(callback);
  engine::TaskRunner::Start(Run(IsDone{}, std::move(task)), this);
}

void FrameTaskExecutor::Start() { engine::World::DontDestroyOnLoad(&gameObject()); }

engine::Task FrameTaskExecutor::Run(IsDone operation, engine::Task task) {
  // A set operation takes precedence; the task is looked at only when there is none, and a
  // finished one is not awaited.
  if (operation) {
    co_await engine::WaitUntil{std::move(operation)};
  } else if (!task.done()) {
    co_await engine::WaitTask{std::move(task)};
  }
  // The callback comes before Destroy, so the runner's object has not yet been given up while it
  // runs.
  if (DoneCallback) DoneCallback();
  engine::World::Destroy(&gameObject());
  co_await engine::NextFrame{};
}
