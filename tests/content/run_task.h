#pragma once
// Steps a per-frame task until it ends, a frame at a time, pausing a little between steps
// so that requests on the HTTP worker can finish; false when it has not ended within the
// bound (a hang, not slowness: the bound is far above any real run).
#include <chrono>
#include <functional>
#include <thread>

#include "engine/task.h"
#include "engine/time.h"

inline bool RunTask(engine::Task& task, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!task.Step()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Time::BeginFrame(1.0f / 60.0f);
  }
  return true;
}

inline bool RunTask(engine::Task&& task, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
  return RunTask(task, bound);
}

// Waits for a condition another thread makes true; false when the bound runs out.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
