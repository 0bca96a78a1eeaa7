/*
 * Registers one updater per pack name as a child object, and queues requests that a once-a-second
 * task hands to those updaters. A request goes through AddTask, which gets or builds the updater
 * and stores a handle to it beside the request. CheckTasks later starts it through
 * TaskInfo::Start. Handles are resolved at each use because an updater can be destroyed while an
 * entry or a queued request still refers to it.
 */
#include "content/update/game_downloader_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/world.h"

namespace {

// Wraps the address in a list of its own, so the URL step's in-place rewrite changes this list and
// not the caller's string.
GameDownloader::UrlGroup OneUrl(const std::string& url) {
  return std::make_shared<std::vector<std::string>>(std::vector<std::string>{url});
}

}  // namespace

// A cancelled updater counts as done, so a request cancelled while it waited is dropped here
// instead of starting.
bool GameDownloaderManager::TaskInfo::Start() const {
  GameDownloader* updater = downloader.get();
  if (!updater || updater->IsDone()) return false;
  return isCheckDownloadSize ? updater->StartCheckDownloadSize(url_group, gamePackName)
                             : updater->StartDownload(url_group, gamePackName);
}

void GameDownloaderManager::StartDownload(GameDownloader::UrlGroup urlGroup, const std::string& packName) {
  AddTask(std::move(urlGroup), packName, false);
}
void GameDownloaderManager::StartDownload(const std::string& url, const std::string& packName) {
  AddTask(OneUrl(url), packName, false);
}
void GameDownloaderManager::StartCheckDownloadSize(GameDownloader::UrlGroup urlGroup, const std::string& packName) {
  AddTask(std::move(urlGroup), packName, true);
}
void GameDownloaderManager::StartCheckDownloadSize(const std::string& url, const std::string& packName) {
  AddTask(OneUrl(url), packName, true);
}

void GameDownloaderManager::AddTask(GameDownloader::UrlGroup urlGroup, const std::string& packName,
                                    bool isCheckDownloadSize) {
  StartChecking();
  GameDownloader* updater = CreateDownloader(packName);
  taskQueue_.push_back({std::move(urlGroup), packName, isCheckDownloadSize, updater->handle<GameDownloader>()});
}

GameDownloader* GameDownloaderManager::CreateDownloader(const std::string& packName) {
  // A pack that is already registered keeps its object and event wiring. Its current run is
  // cancelled and its state reset, so the new request replaces the old one.
  if (GameDownloader* known = GetDownloader(packName)) {
    known->CancelDownload();
    known->Reset();
    return known;
  }
  engine::GameObject* object = engine::World::CreateObject(packName);
  object->SetParent(&gameObject());
  GameDownloader* updater = object->AddComponent<GameDownloader>();
  updater->OnUpdate = [this](GameDownloader& d) {
    if (!OnUpdate.empty()) OnUpdate(d);
  };
  updater->OnDone = [this](GameDownloader& d) {
    if (!OnDone.empty()) OnDone(d);
  };
  updater->OnError = [this](GameDownloader& d, emErrorCode code, const std::string& message) {
    if (!OnError.empty()) OnError(d, code, message);
  };
  downloaders_.emplace_back(packName, updater->handle<GameDownloader>());
  return updater;
}

void GameDownloaderManager::CancelDownload(const std::string& packName) { CreateDownloader(packName)->CancelDownload(); }

void GameDownloaderManager::AbortDownload(const std::string& packName) { CreateDownloader(packName)->AbortDownload(); }

void GameDownloaderManager::Reset(const std::string& packName) { CreateDownloader(packName)->Reset(); }

GameDownloader* GameDownloaderManager::GetDownloader(const std::string& packName) const {
  for (const auto& [name, updater] : downloaders_)
    if (name == packName) return updater.get();
  return nullptr;
}

int GameDownloaderManager::DownloadingCount() const {
  return static_cast<int>(std::count_if(downloaders_.begin(), downloaders_.end(), [](const auto& entry) {
    const GameDownloader* updater = entry.second.get();
    return updater && updater->IsDownload();
  }));
}

void GameDownloaderManager::StartChecking() {
  if (isRunning_) return;
  // Set before the task starts, so requests added while the loop lives do not start a second one.
  isRunning_ = true;
  engine::TaskRunner::Start(CheckTasks(), this);
}

engine::Task GameDownloaderManager::CheckTasks() {
  while (true) {
    const int count = DownloadingCount();
    // With three updaters running, at most two requests are taken in this pass. A dropped request
    // also uses up one of those places.
    if (count < MAX_WORKER)
      for (int started = 0; started < MAX_WORKER - count && !taskQueue_.empty(); ++started) {
        const TaskInfo task = taskQueue_.front();
        taskQueue_.pop_front();
        task.Start();
      }
    co_await engine::WaitSeconds{OneSecond};
    const auto finished = std::find_if(downloaders_.begin(), downloaders_.end(), [](const auto& entry) {
      const GameDownloader* updater = entry.second.get();
      return !updater || updater->IsDone();
    });
    // One finished or vanished entry is removed per pass, so several that end together leave the
    // registry over several seconds.
    if (finished != downloaders_.end()) {
      if (GameDownloader* updater = finished->second.get()) engine::World::Destroy(&updater->gameObject());
      downloaders_.erase(finished);
    }
    if (count == 0 && taskQueue_.empty()) {
      isRunning_ = false;
      co_await engine::NextFrame{};
      co_return;
    }
  }
}

void GameDownloaderManager::Dispose() {
  // Emptied before the updaters are cancelled, so no waiting request can start afterwards.
  taskQueue_.clear();
  for (const auto& [name, updater] : downloaders_)
    if (GameDownloader* running = updater.get()) running->CancelDownload();
}
