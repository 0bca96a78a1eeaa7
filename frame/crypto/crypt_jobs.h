#pragma once
// Background digests and LZMA packing: the work runs on a worker thread while a scene
// object ("__MD5Thread__" or "__LZMAThread__") watches it each frame and, once the worker
// has ended, calls back on the main thread and removes itself. A job whose object goes
// first (a scene change) drops its result; its worker finishes on its own.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/component.h"
#include "frame/crypto/crypt_utils.h"

namespace crypt_jobs {
// What a worker hands over: written by the worker, read once `done` is set.
struct Outcome {
  std::mutex lock;
  bool done = false;
  std::string result;  // the digest; empty after a failure
  std::string error;   // logged on the main thread
};
using Work = std::function<std::string()>;  // throws on failure
}  // namespace crypt_jobs

class CryptUtils::MD5Thread : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& digest)>;
  static MD5Thread* Create(crypt_jobs::Work thread, Bytes bytes, Callback onfinished);
  ~MD5Thread() override;
  void Start() override;
  void Update() override;

  std::thread thread;
  Callback onFinished;
  Bytes bytes;

 private:
  crypt_jobs::Work work_;
  std::shared_ptr<crypt_jobs::Outcome> outcome_ = std::make_shared<crypt_jobs::Outcome>();
};

class CryptUtils::LZMAThread : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& key)>;
  static LZMAThread* Create(std::string name, crypt_jobs::Work thread, Callback onfinished, std::string inFile,
                            std::string outFile);
  ~LZMAThread() override;
  void Start() override;
  void Update() override;

  std::string mName;
  std::thread mThread;
  Callback onFinished;
  std::string mFilePaths[2];

 private:
  crypt_jobs::Work work_;
  std::shared_ptr<crypt_jobs::Outcome> outcome_ = std::make_shared<crypt_jobs::Outcome>();
};
