/*
 * Drives archives through a saved state machine: fetch, unpack, move, hand over the command.
 * AddTask only puts a task in the list. Run then starts phase one, where RunYield drives the tasks
 * one after another up to ToBeCopied, and CheckTaskFinished takes those waiting there onward.
 * Task::Run picks the step for the current state, and the steps themselves change that state,
 * sometimes back to an earlier one. Both phases share the singleton's task list. SetLuaExecutor
 * has to be called before a task with a command reaches ToBeExecuted, or the command waits.
 */
#include "content/background/background_res_manager.h"

#include <filesystem>

#include "content/background/command_digest.h"
#include "content/download/web_request_download.h"
#include "content/file/platform.h"
#include "content/file/resolve_under.h"
#include "content/file/simple_json.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "frame/common/extensions.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/zip/zip_helper.h"

namespace fs = std::filesystem;
using Task = BackgroundResManager::BackgroundDownloadTask;
using State = Task::TaskState;

namespace {

const char* StateName(State state) {
  switch (state) {
    case State::ToBeDownloaded: return "ToBeDownloaded";
    case State::ToBeUncompressed: return "ToBeUncompressed";
    case State::ToBeCopied: return "ToBeCopied";
    case State::ToBeExecuted: return "ToBeExecuted";
    case State::Finished: return "Finished";
  }
  // Reached only by a value outside the enum; from_json lets none in from the task file.
  return "Finished";
}

std::string Now() { return Extensions::GetOstrelDateString(engine::WallClock::LocalNow()); }

std::string PackRoot() { return Platform::PERSISTENT_DATA_PATH() + "/AssetBundle/"; }

fs::path Unzipped() { return fs::path(BackgroundResManager::BG_RES_ROOT()) / "unzipped"; }

// The folders the unpacked files may not write into: the layer's own.
const std::vector<std::string> kReservedFolders{"background", "Cache"};

}  // namespace

std::string BackgroundResManager::BG_RES_ROOT() { return Platform::PERSISTENT_DATA_PATH() + "/AssetBundle/background/"; }
std::string BackgroundResManager::TASK_INFO_FILE() { return BG_RES_ROOT() + "task_info.json"; }

Task::BackgroundDownloadTask(const std::string& address) {
  // "packs/a.zip" gives "packs/" and "a.zip". Without a slash the whole text is the file name;
  // with a slash at the end the file name is empty, which AddTask refuses.
  const auto slash = address.rfind('/');
  url = slash == std::string::npos ? std::string() : address.substr(0, slash + 1);
  fileName = slash == std::string::npos ? address : address.substr(slash + 1);
}

void Task::setState(TaskState state) {
  engine::Log::Info(std::string(StateName(state_)) + " -> " + StateName(state));
  state_ = state;
}

std::string Task::FileFullName() const {
  const auto file = ResolveUnder(BackgroundResManager::BG_RES_ROOT(), fileName);
  // A name with a slash is refused even if it stays inside the folder, so archives lie directly in
  // it. Callers must test for the empty result before touching a file.
  return file && fileName.find('/') == std::string::npos ? file->string() : std::string();
}

void from_json(const Json& json, Task& task) {
  using json_fields::Read;
  Read(json, "url", task.url);
  Read(json, "md5", task.md5);
  Read(json, "luaCmd", task.luaCmd);
  Read(json, "cmdMac", task.cmdMac);
  Read(json, "fileName", task.fileName);
  Read(json, "downloadedTime", task.downloadedTime);
  Read(json, "deployedTime", task.deployedTime);
  int state = 0;
  Read(json, "_state", state);
  // The cast below needs a value from 0 to 4. A saved 7 is logged and becomes 4, Finished, so the
  // task is not driven again.
  if (state < 0 || state > static_cast<int>(State::Finished)) {
    engine::Log::Error("A background task with the unknown state " + std::to_string(state) + " ends: " + task.fileName);
    state = static_cast<int>(State::Finished);
  }
  task.state_ = static_cast<State>(state);
}

void to_json(Json& json, const Task& task) {
  // isErrorExist and the backoff are not written, so a reloaded task starts without an error and
  // without a pause.
  json = Json{{"url", task.url},         {"md5", task.md5},
              {"luaCmd", task.luaCmd},   {"fileName", task.fileName},
              {"downloadedTime", task.downloadedTime}, {"deployedTime", task.deployedTime},
              {"_state", static_cast<int>(task.state_)}};
  if (!task.cmdMac.empty()) json["cmdMac"] = task.cmdMac;
}

void from_json(const Json& json, BackgroundResManager::BGDTasks& list) {
  std::vector<Task> read;
  json_fields::Read(json, "tasks", read);
  list.tasks.clear();
  // Each task gets its own shared object, so the copies of the list made while driving refer to
  // the same tasks.
  for (Task& task : read) list.tasks.push_back(std::make_shared<Task>(std::move(task)));
}

void to_json(Json& json, const BackgroundResManager::BGDTasks& list) {
  Json tasks = Json::array();
  for (const auto& task : list.tasks) tasks.push_back(*task);
  json = Json{{"tasks", std::move(tasks)}};
}

// Repeats the step for the current state until stopAt is reached. A step that fails without
// changing the state is simply run again, and one that sets an earlier state sends the task back
// through the steps from there. With skipError, the first failure ends the drive instead.
engine::Task Task::Run(TaskState stopAt, bool skipError) {
  for (;;) {
    // Tested before the error flag, so a task already at its goal counts as arrived even with an
    // error noted.
    if (state_ == stopAt) {
      co_await engine::NextFrame{};
      co_return;
    }
    if (isErrorExist && skipError) co_return;
    engine::Task step;
    switch (state_) {
      case State::ToBeDownloaded: step = Download(); break;
      case State::ToBeUncompressed: step = Uncompress(); break;
      case State::ToBeCopied: step = CopyToDest(); break;
      case State::ToBeExecuted: step = ExecuteCommand(); break;
      // Reached only when stopAt is another state, such as when phase one picks up a saved
      // ToBeExecuted task, or when Download gives a task up.
      case State::Finished: co_return;
    }
    co_await engine::WaitTask{std::move(step)};
  }
}

engine::Task Task::Download() {
  const std::string file = FileFullName();
  if (file.empty()) {
    // A file name from the task file that would leave the background folder is never fetched.
    engine::Log::Error("A background task's file name leaves its folder: " + fileName);
    isErrorExist = true;
    // Finished rather than a retry, since the same name would be refused each time.
    setState(State::Finished);
    co_return;
  }
  // Zero on the first try, so only a fetch that follows a failed one waits.
  if (backoffSeconds_ > 0) co_await engine::WaitSeconds{static_cast<float>(backoffSeconds_)};
  // Held in this coroutine so that the error code can still be read after the fetch has ended.
  auto download = std::make_unique<WebRequestDownload>(url);
  engine::Task fetch = download->StartYield(BackgroundResManager::BG_RES_ROOT(), fileName, 400, {}, {}, 0);
  co_await engine::WaitTask{std::move(fetch)};
  if (download->errorCode() != WebRequestDownload::ErrorCodeEnum::None) {
    // The pauses run 5, 10, 20, 40, 80, 160 and then 300 seconds, where they stay. The state is
    // still ToBeDownloaded, so Run calls this step again.
    backoffSeconds_ = backoffSeconds_ == 0 ? kFirstBackoffSeconds : std::min(backoffSeconds_ * 2, kLongestBackoffSeconds);
    co_return;
  }
  backoffSeconds_ = 0;
  try {
    // Taken from the file as it was written, so CheckFileStateRight can later tell whether it
    // changed on disk; it is not compared with a value from the server.
    md5 = CryptUtils::Md5FromFile(file);
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    co_return;
  }
  downloadedTime = Now();
  setState(State::ToBeUncompressed);
}

// Tells whether the archive still has the MD5 noted at download. If it is gone, unreadable or
// different, the task goes back to ToBeDownloaded and the file is removed.
bool Task::CheckFileStateRight() {
  const std::string file = FileFullName();
  std::error_code ec;
  if (!file.empty() && fs::exists(file, ec)) {
    try {
      if (CryptUtils::Md5FromFile(file) == md5) return true;
    } catch (const std::exception&) {
    }
  }
  setState(State::ToBeDownloaded);
  if (!file.empty()) fs::remove(file, ec);
  return false;
}

engine::Task Task::Uncompress() {
  try {
    const std::string file = FileFullName();
    // Caught below like a failed unpack: CheckFileStateRight sets ToBeDownloaded, and Download
    // then ends the task for its file name.
    if (file.empty()) throw std::runtime_error("no archive to unpack");
    // "a.zip" unpacks into "unzipped/a.zip/", so the files of two archives do not mix before they
    // are moved.
    ZipHelper::UnzipFile(file, (Unzipped() / fileName).string() + "/", kReservedFolders);
    setState(State::ToBeCopied);
  } catch (const std::exception&) {
    // An intact archive leaves the state at ToBeUncompressed, to be unpacked again; a changed one
    // is to be fetched again.
    CheckFileStateRight();
    isErrorExist = true;
  }
  // Stands after the handler because C++ allows no co_await inside a catch block.
  co_await engine::NextFrame{};
}

engine::Task Task::CopyToDest() {
  std::error_code ec;
  const fs::path own = Unzipped() / fileName;
  try {
    // With an empty name the path would be "unzipped/" itself, and the folders of other tasks
    // would be moved along with it.
    if (!fileName.empty() && fs::is_directory(own, ec)) {
      Extensions::MoveDirectory(own.string(), PackRoot());
      setState(State::ToBeExecuted);
      deployedTime = Now();
    } else if (fs::is_directory(Unzipped(), ec)) {
      // A task saved before each archive had its own folder left its files in "unzipped/"
      // itself; other tasks' folders there stay.
      std::vector<std::string> taskFolders;
      if (BackgroundResManager* manager = BackgroundResManager::Instance())
        for (const auto& task : manager->tasks.tasks) taskFolders.push_back(task->fileName);
      for (const auto& entry : fs::directory_iterator(Unzipped())) {
        const std::string name = entry.path().filename().string();
        // Without this, another task's unpacked folder, say "b.zip", would be moved into the pack
        // root under that name, and that task would no longer find it.
        if (entry.is_directory() && std::find(taskFolders.begin(), taskFolders.end(), name) != taskFolders.end()) continue;
        const fs::path target = fs::path(PackRoot()) / name;
        if (entry.is_directory()) {
          Extensions::MoveDirectory(entry.path().string(), target.string());
        } else {
          // A rename does not create missing folders, so the pack root has to exist first.
          fs::create_directories(target.parent_path());
          fs::rename(entry.path(), target);
        }
      }
      setState(State::ToBeExecuted);
      deployedTime = Now();
    } else {
      // Nothing is unpacked, so the task goes back a step. The error flag makes a drive with
      // skipError stop here, which leaves the unpacking to phase one.
      setState(State::ToBeUncompressed);
      isErrorExist = true;
    }
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    isErrorExist = true;
  }
  // The archive goes whatever the outcome. After the step back to ToBeUncompressed, the unpack
  // therefore fails, CheckFileStateRight finds no file and the archive is fetched again. A failed
  // removal is ignored.
  if (const std::string file = FileFullName(); !file.empty()) fs::remove(file, ec);
  co_await engine::NextFrame{};
}

// A task without a command goes straight to Finished. Otherwise the digest is checked first, then
// the executor is looked up, and only a call that returns without throwing finishes the task.
engine::Task Task::ExecuteCommand() {
  if (!luaCmd.empty()) {
    if (!CommandDigest::Matches(url, fileName, luaCmd, cmdMac)) {
      // The task file was changed outside the game: its command is not run.
      engine::Log::Error("A background task's command does not match its digest and is not handed over: " + fileName);
      // Ends for good, because a retry would read the same command and digest.
      setState(State::Finished);
      co_await engine::NextFrame{};
      co_return;
    }
    BackgroundResManager* manager = BackgroundResManager::Instance();
    // A copy, so a SetLuaExecutor call made while the command runs does not replace the function
    // being executed.
    const auto executor = manager ? manager->luaExecutor : nullptr;
    if (!executor) {
      // The state stays ToBeExecuted. CheckTaskFinished passes over such a task, but HasTaskToRun
      // counts it as work, so phase one takes it up again.
      isErrorExist = true;
      co_await engine::NextFrame{};
      co_return;
    }
    // Carries the failure out of the handler, where no co_await may stand.
    bool handedOver = true;
    try {
      executor(luaCmd);
    } catch (const std::exception& failure) {
      engine::Log::Error(failure.what());
      handedOver = false;
    }
    if (!handedOver) {
      isErrorExist = true;
      co_await engine::NextFrame{};
      co_return;
    }
  }
  setState(State::Finished);
  co_await engine::NextFrame{};
}

void BackgroundResManager::Init() {
  // Emptied first, so a missing or unreadable task file leaves an empty list.
  tasks = {};
  std::error_code ec;
  if (fs::exists(TASK_INFO_FILE(), ec)) {
    if (auto read = SimpleJsonReader::ReadFromFile<BGDTasks>(TASK_INFO_FILE())) tasks = std::move(*read);
  }
}

void BackgroundResManager::AddTask(const std::string& url, const std::string& infoLuaCmd) {
  if (url.empty()) return;
  BackgroundResManager* manager = Instance();
  if (!manager) return;
  auto task = std::make_shared<Task>(url);
  if (task->fileName.empty()) {
    engine::Log::Error("A background task needs an archive's address, not a folder's: " + url);
    return;
  }
  // One task per archive, finished ones included. A second call with another command changes
  // nothing: the held task keeps its own.
  for (const auto& held : manager->tasks.tasks)
    if (held->url == task->url && held->fileName == task->fileName) return;
  task->luaCmd = infoLuaCmd;
  // Made from the split address, the same parts ExecuteCommand passes to the check. If no digest
  // can be made, cmdMac stays empty and the command is refused later.
  if (!infoLuaCmd.empty()) task->cmdMac = CommandDigest::Of(task->url, task->fileName, infoLuaCmd);
  manager->tasks.tasks.push_back(std::move(task));
}

void BackgroundResManager::Run() {
  BackgroundResManager* manager = Instance();
  // A second phase one would drive the same tasks at the same time. The running one notices tasks
  // added meanwhile on its next round.
  if (!manager || manager->phaseOneRunning_) return;
  engine::TaskRunner::Start(manager->RunYield(), manager);
}

engine::Task BackgroundResManager::RunYield() {
  phaseOneRunning_ = true;
  while (!tasks.tasks.empty() && HasTaskToRun()) {
    // A copy, because AddTask may grow the list while this coroutine waits, which would invalidate
    // the iterators.
    const auto list = tasks.tasks;
    for (const auto& task : list) {
      if (task->state() != TaskState::Finished) {
        engine::Task drive = task->Run(TaskState::ToBeCopied, false);
        co_await engine::WaitTask{std::move(drive)};
      }
      // Writes the manager's own list, so tasks added during the drive are saved too.
      Save();
    }
    co_await engine::WaitSeconds{5};
  }
  // Once phase one has ended, a task added later needs another call of Run.
  phaseOneRunning_ = false;
}

engine::Task BackgroundResManager::CheckTaskFinished() {
  BackgroundResManager* manager = Instance();
  if (manager) {
    // Copied for the same reason as in RunYield: the list may change during a wait.
    const auto list = manager->tasks.tasks;
    for (const auto& task : list) {
      if (task->state() != TaskState::ToBeCopied) continue;
      // Stops at the first error, so one failing task does not keep the others from being
      // installed.
      engine::Task drive = task->Run(TaskState::Finished, true);
      co_await engine::WaitTask{std::move(drive)};
      manager->Save();
    }
  }
  co_await engine::NextFrame{};
}

void BackgroundResManager::SetLuaExecutor(std::function<void(const std::string&)> action) {
  if (BackgroundResManager* manager = Instance()) manager->luaExecutor = std::move(action);
}

bool BackgroundResManager::HasTaskToRun() const {
  // ToBeCopied is not work here, since that step belongs to CheckTaskFinished; counting it would
  // keep phase one looping until phase two ran.
  for (const auto& task : tasks.tasks)
    if (task->state() != TaskState::ToBeCopied && task->state() != TaskState::Finished) return true;
  return false;
}

void BackgroundResManager::Save() {
  std::error_code ec;
  // The folder may not exist before the first download, and the task file is written into it.
  fs::create_directories(BG_RES_ROOT(), ec);
  SimpleJsonWriter::WriteToFile(tasks, TASK_INFO_FILE());
}
