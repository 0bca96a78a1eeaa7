#pragma once
// The task queue of container fetches, keyed by path or URL. An entry that its owner does
// not send at once waits on a stack (the newest first); the queue's per-frame loop starts
// at most one a frame while fewer than MAX_CONCURRENCE run. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/background/web_request.h"
#include "engine/component.h"
#include "engine/task.h"

class AssetBundleTaskDownloader {
 public:
  static constexpr int MAX_CONCURRENCE = 2;

  struct TaskInfo {
    std::string path;
    std::shared_ptr<engine::Task> task;  // run after the request; may be none
    std::shared_ptr<WebRequest> request;
    bool isStartImmediate = true;  // the owner sends the request itself
    bool isStarted = false;
    bool isDone = false;
  };
  using Entry = std::shared_ptr<TaskInfo>;

  // Runs for as long as the runner runs per-frame tasks; the runner hosts the entries' runs.
  engine::Task Run(engine::Component* runner);

  void QueueTask(const std::string& path, engine::Task task, bool isStartImmediate);
  // The entry of the path; one that has a request already keeps it (the new one is aborted).
  Entry SetGlimmerWebRequest(const std::string& pathOrUrl, std::shared_ptr<WebRequest> request, bool isStartImmediate);
  // An entry with both a task and a request.
  bool ContainsTask(const std::string& pathOrUrl) const;
  // None, logged, for a path without entry.
  Entry GetTask(const std::string& pathOrUrl) const;
  void SetTaskIsDone(const std::string& pathOrUrl, bool isDone);
  void RemoveTask(const std::string& pathOrUrl);
  void ClearAll();
  int Count() const { return static_cast<int>(runningTask_.size()); }

 private:
  engine::Task Wrapper(Entry entry);
  void Forget(const Entry& entry);

  engine::Component* hoster_ = nullptr;
  std::vector<Entry> queuedTask_;  // a stack: the back starts first
  std::vector<Entry> runningTask_;
  std::map<std::string, Entry> taskDic_;
};
