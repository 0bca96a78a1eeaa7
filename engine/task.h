#pragma once
// Per-frame tasks: resumable functions (C++ coroutines) stepped once per frame by the
// world. A task runs at once up to its first wait.
//
//   engine::Task Fetch() {
//     co_await engine::WaitSeconds{1.5f};
//     co_await engine::WaitUntil{[&] { return request.done(); }};
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/handle.h"

namespace engine {

class Component;

class Task {
 public:
  struct promise_type {
    std::function<bool()> ready;  // the task resumes when this returns true
    std::exception_ptr error;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool done() const { return !handle_ || handle_.done(); }
  // Resumes the task when its wait is over; returns done().
  bool Step();

 private:
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// Base of the waits: a condition checked once per frame.
struct Wait {
  std::function<bool()> ready;
  bool await_ready() const { return ready(); }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const { h.promise().ready = ready; }
  void await_resume() const {}
};

struct NextFrame : Wait {
  NextFrame();
};
struct WaitSeconds : Wait {  // scaled game time
  explicit WaitSeconds(float seconds);
};
struct WaitRealSeconds : Wait {  // unscaled time
  explicit WaitRealSeconds(float seconds);
};
struct WaitUntil : Wait {
  explicit WaitUntil(std::function<bool()> condition) : Wait{std::move(condition)} {}
};
// Waits until another task has finished; the inner task is stepped by the outer one.
struct WaitTask : Wait {
  explicit WaitTask(Task inner);
};

class TaskRunner {
 public:
  // Starts a task; with an owner it is dropped when the owner is destroyed. Returns an id
  // (0 when the task already finished).
  static int Start(Task task, Component* owner = nullptr);
  static void Stop(int id);
  static void StopAll(Component* owner);
  static void Step();
  static int Count();
  static void Clear();
};

}  // namespace engine
