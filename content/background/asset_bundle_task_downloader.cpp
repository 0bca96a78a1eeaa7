/*
 * Limits how many queued container fetches run at once. An entry is shared between the path map,
 * the waiting stack and the running list; Run moves it from the stack to the running list and
 * starts a Wrapper, which sends the request, waits for it, runs the follow-up task and then has
 * Forget drop the entry. Run has to be started first, as it sets the component that hosts the
 * wrappers.
 */
#include "content/background/asset_bundle_task_downloader.h"

#include <algorithm>

#include "engine/log.h"

engine::Task AssetBundleTaskDownloader::Run(engine::Component* runner) {
  hoster_ = runner;
  for (;;) {
    if (Count() < MAX_CONCURRENCE && !queuedTask_.empty()) {
      Entry top = std::move(queuedTask_.back());
      queuedTask_.pop_back();
      // An entry whose owner has since taken over the sending, or which has no request, is popped
      // without being run.
      if (top->request && !top->isStartImmediate) {
        // Listed before the start, so that it counts towards the limit at once and Forget finds it
        // however soon the wrapper ends.
        runningTask_.push_back(top);
        engine::TaskRunner::Start(Wrapper(top), hoster_);
      }
    }
    co_await engine::NextFrame{};
  }
}

// Taking the entry by value keeps it and its request alive across the waits, even if ClearAll
// empties the lists meanwhile.
engine::Task AssetBundleTaskDownloader::Wrapper(Entry entry) {
  WebRequest* request = entry->request.get();
  if (!entry->isStartImmediate) {
    request->Send();
    co_await engine::WaitUntil{[request] { return request->isDone(); }};
  }
  if (entry->task && !entry->task->done()) co_await engine::WaitTask{std::move(*entry->task)};
  Forget(entry);
}

void AssetBundleTaskDownloader::Forget(const Entry& entry) {
  std::erase(runningTask_, entry);
  // The path may belong to a newer entry by now, after a removal and a new request; comparing the
  // pointers leaves that one in place.
  if (auto found = taskDic_.find(entry->path); found != taskDic_.end() && found->second == entry) taskDic_.erase(found);
}

void AssetBundleTaskDownloader::QueueTask(const std::string& path, engine::Task task, bool isStartImmediate) {
  if (auto found = taskDic_.find(path); found != taskDic_.end()) {
    // A known path gets the new task and flag in its existing entry and is not pushed on the stack
    // a second time.
    found->second->isStartImmediate = isStartImmediate;
    found->second->task = std::make_shared<engine::Task>(std::move(task));
    return;
  }
  auto entry = std::make_shared<TaskInfo>();
  entry->path = path;
  entry->task = std::make_shared<engine::Task>(std::move(task));
  entry->isStartImmediate = isStartImmediate;
  taskDic_.emplace(path, entry);
  queuedTask_.push_back(entry);
}

AssetBundleTaskDownloader::Entry AssetBundleTaskDownloader::SetGlimmerWebRequest(const std::string& pathOrUrl,
                                                                                  std::shared_ptr<WebRequest> request,
                                                                                  bool isStartImmediate) {
  if (auto found = taskDic_.find(pathOrUrl); found != taskDic_.end()) {
    Entry entry = found->second;
    entry->isStartImmediate = isStartImmediate;
    if (entry->request) {
      if (request) request->Abort();
    } else {
      entry->request = std::move(request);
    }
    return entry;
  }
  auto entry = std::make_shared<TaskInfo>();
  entry->path = pathOrUrl;
  entry->request = std::move(request);
  entry->isStartImmediate = isStartImmediate;
  taskDic_.emplace(pathOrUrl, entry);
  // An entry its owner sends never enters the stack, so it takes none of the running places.
  if (!isStartImmediate) queuedTask_.push_back(entry);
  return entry;
}

bool AssetBundleTaskDownloader::ContainsTask(const std::string& pathOrUrl) const {
  const auto found = taskDic_.find(pathOrUrl);
  return found != taskDic_.end() && found->second->task && found->second->request;
}

AssetBundleTaskDownloader::Entry AssetBundleTaskDownloader::GetTask(const std::string& pathOrUrl) const {
  const auto found = taskDic_.find(pathOrUrl);
  if (found == taskDic_.end()) {
    engine::Log::Error("not contains task: " + pathOrUrl);
    return nullptr;
  }
  return found->second;
}

void AssetBundleTaskDownloader::SetTaskIsDone(const std::string& pathOrUrl, bool /*isDone*/) {
  if (auto found = taskDic_.find(pathOrUrl); found != taskDic_.end()) found->second->isDone = true;
}

void AssetBundleTaskDownloader::RemoveTask(const std::string& pathOrUrl) {
  const auto found = taskDic_.find(pathOrUrl);
  if (found == taskDic_.end() || !found->second->request) return;
  // This copy keeps the entry alive after the map's reference is erased, as it is still needed to
  // find it in the running list.
  Entry entry = found->second;
  if (!entry->request->isDone()) entry->request->Abort();
  taskDic_.erase(found);
  std::erase(runningTask_, entry);
}

void AssetBundleTaskDownloader::ClearAll() {
  // Requests are aborted while the list still holds them. A wrapper that resumes later finds
  // nothing of its own left to forget.
  for (const Entry& running : runningTask_)
    if (running->request) running->request->Abort();
  queuedTask_.clear();
  runningTask_.clear();
  taskDic_.clear();
}
