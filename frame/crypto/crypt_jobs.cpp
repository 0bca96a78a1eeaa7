/*
 * Runs digest and LZMA work off the main thread and delivers the result on it. Create stores the
 * work in a new scene component, Start launches a thread on Run, and Update polls through Finished
 * until the worker has filled the shared Outcome. The worker and the component share nothing but
 * that Outcome, guarded by its mutex, so either may end first. A finished job logs its error,
 * calls back and destroys its object.
 */
#include "frame/crypto/crypt_jobs.h"

#include <fstream>
#include <stdexcept>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

// Guards lastMd5Value, which workers write and LastMd5Value reads from whichever thread calls it.
std::mutex lastMd5Lock;
std::string lastMd5Value;

// Every exception is caught, because one that leaves a thread function ends the process. The work
// runs before the lock is taken, so the polling frame is not held up by it.
void Run(const crypt_jobs::Work& work, const std::shared_ptr<crypt_jobs::Outcome>& outcome) {
  std::string result;
  std::string error;
  try {
    result = work();
  } catch (const std::exception& failure) {
    error = failure.what();
  } catch (...) {
    error = "unknown failure";
  }
  const std::lock_guard<std::mutex> hold(outcome->lock);
  outcome->result = std::move(result);
  outcome->error = std::move(error);
  // Set under the same lock as the texts, so a reader that sees done also sees both of them
  // complete.
  outcome->done = true;
}

// The outcome once the worker is over: joined then, so the frame never waits on it.
bool Finished(std::thread& thread, crypt_jobs::Outcome& outcome, std::string& result, std::string& error) {
  {
    const std::lock_guard<std::mutex> hold(outcome.lock);
    if (!outcome.done) return false;
    result = outcome.result;
    error = outcome.error;
  }
  // done is the worker's last act, so this join waits only for the thread to return. The lock is
  // released first.
  if (thread.joinable()) thread.join();
  return true;
}

// A job whose object goes before its worker ends: the worker keeps only its own outcome.
void LetGo(std::thread& thread) {
  // Destroying a std::thread that is still joinable terminates the process, so it must be let go
  // here.
  if (thread.joinable()) thread.detach();
}

Bytes ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// --- MD5 ------------------------------------------------------------------------------

CryptUtils::MD5Thread* CryptUtils::MD5Thread::Create(crypt_jobs::Work thread, Bytes bytes, Callback onfinished) {
  engine::GameObject* object = engine::World::CreateObject("__MD5Thread__");
  auto* job = object->AddComponent<MD5Thread>();
  job->work_ = std::move(thread);
  job->bytes = std::move(bytes);
  job->onFinished = std::move(onfinished);
  return job;
}

CryptUtils::MD5Thread::~MD5Thread() { LetGo(thread); }

void CryptUtils::MD5Thread::Start() {
  // std::thread copies both arguments, so the worker holds its own work and a share of the outcome
  // and never touches this component.
  thread = std::thread(Run, work_, outcome_);
}

void CryptUtils::MD5Thread::Update() {
  std::string digest;
  std::string error;
  if (!Finished(thread, *outcome_, digest, error)) return;
  if (!error.empty()) engine::Log::Error("MD5 job failed: " + error);
  // After a failure the callback still runs, with an empty digest.
  if (onFinished) onFinished(digest);
  engine::World::Destroy(&gameObject());
  // Releases what the callback captured, and keeps a further Update from calling it twice.
  onFinished = nullptr;
}

void CryptUtils::Md5Asyn(Bytes bytes, std::function<void(const std::string&)> callback) {
  // The worker gets its own shared copy, as bytes moves into the component and may vanish with it.
  // Sharing also keeps copies of the work function cheap.
  auto shared = std::make_shared<const Bytes>(bytes);
  MD5Thread::Create(
      [shared] {
        std::string digest = Md5(*shared);
        const std::lock_guard<std::mutex> hold(lastMd5Lock);
        // The value belongs to whichever job finished last, not to the one started last.
        lastMd5Value = digest;
        return digest;
      },
      std::move(bytes), std::move(callback));
}

void CryptUtils::Md5FromFileAsyn(const std::filesystem::path& path, std::function<void(const std::string&)> callback) {
  // The file is read on the calling thread before the job exists, so a file that cannot be opened
  // throws here and the callback is not called.
  Md5Asyn(ReadWhole(path), std::move(callback));
}

std::string CryptUtils::LastMd5Value() {
  const std::lock_guard<std::mutex> hold(lastMd5Lock);
  return lastMd5Value;
}

// --- LZMA -----------------------------------------------------------------------------

CryptUtils::LZMAThread* CryptUtils::LZMAThread::Create(std::string name, crypt_jobs::Work thread, Callback onfinished,
                                                       std::string inFile, std::string outFile) {
  engine::GameObject* object = engine::World::CreateObject("__LZMAThread__");
  auto* job = object->AddComponent<LZMAThread>();
  job->mName = std::move(name);
  job->work_ = std::move(thread);
  job->onFinished = std::move(onfinished);
  // A record for whoever inspects the job; the work function carries its own copies of the paths.
  job->mFilePaths[0] = std::move(inFile);
  job->mFilePaths[1] = std::move(outFile);
  return job;
}

CryptUtils::LZMAThread::~LZMAThread() { LetGo(mThread); }

void CryptUtils::LZMAThread::Start() { mThread = std::thread(Run, work_, outcome_); }

void CryptUtils::LZMAThread::Update() {
  std::string ignored;
  std::string error;
  if (!Finished(mThread, *outcome_, ignored, error)) return;
  if (!error.empty()) engine::Log::Error("LZMA job " + mName + " failed: " + error);
  // The callback receives the job's name after success and failure alike; the error itself goes
  // only to the log.
  if (onFinished) onFinished(mName);
  engine::World::Destroy(&gameObject());
  onFinished = nullptr;
}

// key is no cipher key: it becomes the job's name and is handed back to onFinished, so a caller
// can tell its jobs apart.
void CryptUtils::CompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                      std::function<void(const std::string&)> onFinished) {
  LZMAThread::Create(
      key,
      [inFile, outFile] {
        CompressFileLZMA(inFile, outFile);
        return std::string();
      },
      std::move(onFinished), inFile, outFile);
}

void CryptUtils::DecompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                        std::function<void(const std::string&)> onFinished) {
  LZMAThread::Create(
      key,
      [inFile, outFile] {
        DecompressFileLZMA(inFile, outFile);
        return std::string();
      },
      std::move(onFinished), inFile, outFile);
}
