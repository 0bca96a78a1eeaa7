/*
 * Runs coroutines a step at a time: a Task owns its coroutine, and TaskRunner keeps the started
 * ones in one shared list. TaskRunner::Step() steps the entries and then removes the finished
 * ones. Task::Step() resumes a coroutine once the condition in its promise holds, and the next
 * unmet wait puts a new condition there.
 */
#include "engine/task.h"

#include <vector>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

bool Task::Step() {
  if (done()) return true;
  auto& promise = handle_.promise();
  if (!promise.ready || promise.ready()) {
    // Cleared before resuming, because the coroutine stores its next condition while it runs;
    // clearing afterwards would lose it.
    promise.ready = nullptr;
    handle_.resume();
  }
  if (handle_.done() && promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Exception(std::string("task failed: ") + e.what(), "");
    } catch (...) {
      Log::Exception("task failed", "");
    }
    promise.error = nullptr;
  }
  return done();
}

NextFrame::NextFrame() {
  const long frame = Time::frameCount();
  ready = [frame] { return Time::frameCount() > frame; };
}

WaitSeconds::WaitSeconds(float seconds) {
  const float end = Time::time() + seconds;
  ready = [end] { return Time::time() >= end; };
}

WaitRealSeconds::WaitRealSeconds(float seconds) {
  const float end = Time::unscaledTime() + seconds;
  ready = [end] { return Time::unscaledTime() >= end; };
}

WaitTask::WaitTask(Task inner) {
  // A std::function needs a copyable callable and a Task can only be moved, so the copies share
  // one inner task.
  auto shared = std::make_shared<Task>(std::move(inner));
  ready = [shared] { return shared->Step(); };
}

namespace {

struct Entry {
  int id;
  Task task;
  // Tells a task without an owner from one whose owner is gone, since expired() is true for both.
  bool owned;
  std::weak_ptr<Component> owner;
  Component* ownerRaw;
};

struct RunnerState {
  int nextId = 1;
  std::vector<Entry> entries;
  std::vector<Entry> added;  // started while stepping
  bool stepping = false;
};

RunnerState& S() {
  static RunnerState s;
  return s;
}

}  // namespace

int TaskRunner::Start(Task task, Component* owner) {
  if (task.done()) return 0;
  RunnerState& s = S();
  Entry entry{s.nextId++, std::move(task), owner != nullptr, {}, owner};
  if (owner) entry.owner = owner->weak_from_this();
  const int id = entry.id;
  (s.stepping ? s.added : s.entries).push_back(std::move(entry));
  return id;
}

void TaskRunner::Stop(int id) {
  // The entry is emptied, not erased, as Step() may be looping over the list. An empty task counts
  // as done, so a later Step() removes it.
  for (auto* list : {&S().entries, &S().added})
    for (Entry& e : *list)
      if (e.id == id) e.task = Task{};
}

void TaskRunner::StopAll(Component* owner) {
  for (auto* list : {&S().entries, &S().added})
    for (Entry& e : *list)
      if (e.ownerRaw == owner) e.task = Task{};
}

void TaskRunner::Step() {
  RunnerState& s = S();
  s.stepping = true;
  for (Entry& e : s.entries) {
    if (e.owned && e.owner.expired()) e.task = Task{};
    e.task.Step();
  }
  s.stepping = false;
  std::erase_if(s.entries, [](const Entry& e) { return e.task.done(); });
  // Joined after the loop, since growing entries inside it would invalidate the iteration. These
  // tasks get their first step from the runner next time.
  for (Entry& e : s.added) s.entries.push_back(std::move(e));
  s.added.clear();
}

int TaskRunner::Count() { return static_cast<int>(S().entries.size() + S().added.size()); }

void TaskRunner::Clear() {
  S().entries.clear();
  S().added.clear();
}

}  // namespace engine
