#pragma once
// The entry point through which a host asks for pack updates: one updater per pack name,
// a queue of update and size requests, at most five updaters counted at once, their
// events forwarded, and once a second one finished updater removed.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/update/game_downloader.h"
#include "engine/handle.h"
#include "engine/task.h"
#include "frame/singletons/mono_singleton.h"

// Handlers added and removed by the id Add gave.
template <class... Args>
class DownloaderEvent {
 public:
  int Add(std::function<void(Args...)> handler) {
    handlers_.emplace_back(++last_, std::move(handler));
    return last_;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; }); }
  bool empty() const { return handlers_.empty(); }
  void operator()(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) handler(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
  int last_ = 0;
};

class GameDownloaderManager : public MonoSingleton<GameDownloaderManager> {
 public:
  static constexpr int MAX_WORKER = 5;
  static constexpr float OneSecond = 1;

  struct TaskInfo {
    GameDownloader::UrlGroup url_group;
    std::string gamePackName;
    bool isCheckDownloadSize = false;
    engine::Handle<GameDownloader> downloader;
    // False when the task is dropped: its updater ended meanwhile, or refuses to start.
    bool Start() const;
  };

  DownloaderEvent<GameDownloader&> OnUpdate;
  DownloaderEvent<GameDownloader&> OnDone;
  DownloaderEvent<GameDownloader&, emErrorCode, const std::string&> OnError;

  void StartDownload(GameDownloader::UrlGroup urlGroup, const std::string& packName);
  void StartDownload(const std::string& url, const std::string& packName);
  void StartCheckDownloadSize(GameDownloader::UrlGroup urlGroup, const std::string& packName);
  void StartCheckDownloadSize(const std::string& url, const std::string& packName);
  void CancelDownload(const std::string& packName);
  void AbortDownload(const std::string& packName);
  void Reset(const std::string& packName);
  GameDownloader* GetDownloader(const std::string& packName) const;
  int DownloadingCount() const;
  bool IsRunning() const { return isRunning_; }
  std::size_t RegisteredCount() const { return downloaders_.size(); }

  void Dispose() override;

 private:
  void AddTask(GameDownloader::UrlGroup urlGroup, const std::string& packName, bool isCheckDownloadSize);
  GameDownloader* CreateDownloader(const std::string& packName);
  void StartChecking();
  engine::Task CheckTasks();

  // Registry order is the order of first registration.
  std::vector<std::pair<std::string, engine::Handle<GameDownloader>>> downloaders_;
  std::deque<TaskInfo> taskQueue_;
  bool isRunning_ = false;
};
