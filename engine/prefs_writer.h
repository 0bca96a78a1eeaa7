#pragma once
// The preference store's writes as jobs: every write, or every batch of writes, is one
// job that lands in one commit or not at all. Without a writer thread a job runs at once on
// the caller's thread; with one, the main thread only queues it, and the writer commits
// what is queued, flushed to the disk, and folds the write-ahead log into the file as it
// grows. A value may be made on the writer (a save record's cipher text): the job that
// carries it replaces a queued job of the same keys that the writer has not begun, so a
// burst of saves writes only the newest.
#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs.h"

namespace engine::prefs_detail {

struct Op {
  enum class Kind { Put, Delete, DeleteAll };
  Kind kind = Kind::Put;
  std::string key;
  int type = 0;                          // Put: the stored kind
  std::string value;                     // Put
  std::function<std::string()> produce;  // Put: makes the value where the job runs
  std::uint64_t ticket = 0;              // the store's count of writes when it was asked for
};

using Done = std::function<void(bool committed, Prefs::Fault fault, const std::string& cause)>;

struct Job {
  std::vector<Op> ops;
  Done done;  // told on the main thread how the job ended
};

struct Outcome {
  bool committed = false;
  bool superseded = false;  // replaced by a newer job before it began; nothing was done
  Prefs::Fault fault = Prefs::Fault::None;
  std::string cause;  // why it failed
  std::string what;   // the step that failed
  std::vector<std::string> producedKeys;
  struct Made {
    std::string key, value;
    std::uint64_t ticket;
  };
  std::vector<Made> produced;  // the values made, when committed
  Done done;
};

// The cause of a failed call, from SQLite's result code and, where the disk itself said
// no, the system's error (a full disk often shows as an I/O error).
Prefs::Fault FaultOf(int code, int systemErrno);

// Runs the jobs in one transaction: first each job's values are made (a job whose maker
// throws fails alone), then each job's writes, each job undone alone when one of its
// writes fails. One outcome per job, in order.
std::vector<Outcome> RunJobs(sqlite3* db, std::vector<Job> jobs);

class Writer {
 public:
  explicit Writer(sqlite3* db);
  ~Writer();  // runs what is queued, then stops
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Submit(Job job);
  // Blocks until every job submitted so far has run. Any thread.
  void Wait();
  std::vector<Outcome> TakeOutcomes();

 private:
  void Run();
  void Checkpoint();

  sqlite3* db_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<Outcome> outcomes_;
  int walPages_ = 0;  // frames in the write-ahead log after the last commit
  std::thread thread_;
};

}  // namespace engine::prefs_detail
