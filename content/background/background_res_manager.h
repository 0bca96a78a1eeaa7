#pragma once
// Background archive tasks: each fetches one zip archive into the background folder
// (resumably), records its MD5, unpacks it into "unzipped/<archive>/", moves what it holds
// into the writable pack root and hands its command to the executor the host installs.
// Phase one (Run) takes every task as far as ready-to-be-copied, again every 5 s while
// there is work; phase two (CheckTaskFinished) installs the ready ones. The list is saved
// in "task_info.json" after each task is driven, so a task resumes after a restart.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/file/json_fields.h"
#include "engine/task.h"
#include "frame/singletons/mono_singleton.h"

class BackgroundResManager : public MonoSingleton<BackgroundResManager> {
 public:
  class BackgroundDownloadTask {
   public:
    enum class TaskState { ToBeDownloaded = 0, ToBeUncompressed = 1, ToBeCopied = 2, ToBeExecuted = 3, Finished = 4 };

    BackgroundDownloadTask() = default;
    // Splits the archive's address at its last "/" into the base URL and the file name.
    explicit BackgroundDownloadTask(const std::string& url);

    std::string url;
    std::string md5;
    std::string luaCmd;
    std::string cmdMac;  // the command's keyed digest (command_digest.h)
    std::string fileName;
    std::string downloadedTime;
    std::string deployedTime;
    bool isFinished = false;
    bool isErrorExist = false;

    TaskState state() const { return state_; }
    void setState(TaskState state);
    // The archive's path in the background folder; none for a file name that would leave it.
    std::string FileFullName() const;

    engine::Task Run(TaskState stopAt, bool skipError);
    engine::Task Download();
    engine::Task Uncompress();
    engine::Task CopyToDest();
    engine::Task ExecuteCommand();
    bool CheckFileStateRight();

    friend void from_json(const Json& json, BackgroundDownloadTask& task);
    friend void to_json(Json& json, const BackgroundDownloadTask& task);

   private:
    TaskState state_ = TaskState::ToBeDownloaded;
    double backoffSeconds_ = 0;  // the pause before fetching again after a failed download
  };
  using TaskState = BackgroundDownloadTask::TaskState;

  struct BGDTasks {
    std::vector<std::shared_ptr<BackgroundDownloadTask>> tasks;
  };

  static constexpr double kFirstBackoffSeconds = 5;
  static constexpr double kLongestBackoffSeconds = 300;

  // "<data>/AssetBundle/background/" and its "task_info.json".
  static std::string BG_RES_ROOT();
  static std::string TASK_INFO_FILE();

  static void AddTask(const std::string& url, const std::string& infoLuaCmd);
  static void Run();
  static engine::Task CheckTaskFinished();
  static void SetLuaExecutor(std::function<void(const std::string&)> action);

  bool HasTaskToRun() const;
  void Save();
  void Init() override;

  BGDTasks tasks;
  std::function<void(const std::string&)> luaExecutor;

 private:
  engine::Task RunYield();
  bool phaseOneRunning_ = false;
};

void from_json(const Json& json, BackgroundResManager::BGDTasks& list);
void to_json(Json& json, const BackgroundResManager::BGDTasks& list);
