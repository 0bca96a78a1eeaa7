/*
 * Commits preference writes to an SQLite table, on a thread of its own when a Writer is used.
 * Submit queues a job; Run takes the whole queue and hands it to RunJobs, which makes the deferred
 * values, writes the jobs in one transaction and returns one outcome per job. The outcomes wait
 * until TakeOutcomes collects them. mutex_ guards the queue, the outcomes and the two flags, and
 * is released while the database works.
 */
#include "engine/prefs_writer.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <iterator>
#include <optional>
#include <set>

namespace engine::prefs_detail {
namespace {

// The log is folded into the file once it holds this many pages (4 MB).
constexpr int kCheckpointPages = 1000;

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

Outcome FailedOutcome(sqlite3* db, std::string what) {
  Outcome outcome;
  outcome.fault = FaultOf(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
  outcome.cause = sqlite3_errmsg(db);
  outcome.what = std::move(what);
  return outcome;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// One write; empty, or the failed step's outcome.
std::optional<Outcome> RunOp(sqlite3* db, const Op& op) {
  const char* sql = op.kind == Op::Kind::Put ? "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"
                    : op.kind == Op::Kind::Delete ? "DELETE FROM prefs WHERE key = ?1"
                                                  : "DELETE FROM prefs";
  Statement s;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr) == SQLITE_OK;
  if (ok && op.kind != Op::Kind::DeleteAll) {
    sqlite3_bind_text(s.stmt, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_TRANSIENT);
    if (op.kind == Op::Kind::Put) {
      sqlite3_bind_int(s.stmt, 2, op.type);
      sqlite3_bind_blob(s.stmt, 3, op.value.data(), static_cast<int>(op.value.size()), SQLITE_TRANSIENT);
    }
  }
  if (ok) ok = sqlite3_step(s.stmt) == SQLITE_DONE;
  if (ok) return std::nullopt;
  return FailedOutcome(db, op.kind == Op::Kind::DeleteAll ? std::string("deleting every key")
                                                           : "writing \"" + op.key + "\"");
}

// DeleteAll has no key, so it counts as "\n*": a job that clears the store and writes "a" has the
// set {"\n*", "a"} and does not match one that only writes "a".
std::set<std::string> KeysOf(const Job& job) {
  std::set<std::string> keys;
  for (const Op& op : job.ops) keys.insert(op.kind == Op::Kind::DeleteAll ? std::string("\n*") : op.key);
  return keys;
}

bool MakesValues(const Job& job) {
  for (const Op& op : job.ops)
    if (op.produce) return true;
  return false;
}

}  // namespace

// The system's error goes first, as it says more than a general I/O error. The mask strips an
// extended code to its primary one: SQLITE_READONLY_DBMOVED, 1032, becomes 8, SQLITE_READONLY.
Prefs::Fault FaultOf(int code, int systemErrno) {
  if (systemErrno == ENOSPC || systemErrno == EDQUOT) return Prefs::Fault::Full;
  if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM) return Prefs::Fault::ReadOnly;
  switch (code & 0xff) {
    case SQLITE_FULL: return Prefs::Fault::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return Prefs::Fault::ReadOnly;
    default: return Prefs::Fault::Refused;
  }
}

std::vector<Outcome> RunJobs(sqlite3* db, std::vector<Job> jobs) {
  std::vector<Outcome> outcomes(jobs.size());
  // True while a job can still be committed. A job that fails turns false at once, so later steps
  // skip it and its first cause stays.
  std::vector<bool> ready(jobs.size(), true);
  // The values are made before the transaction begins: they may take a while.
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    outcomes[i].done = std::move(jobs[i].done);
    for (Op& op : jobs[i].ops) {
      if (!op.produce) continue;
      outcomes[i].producedKeys.push_back(op.key);
      if (!ready[i]) continue;
      try {
        op.value = op.produce();
        op.produce = nullptr;
      } catch (const std::exception& e) {
        ready[i] = false;
        outcomes[i].cause = e.what();
        outcomes[i].what = "making \"" + op.key + "\"";
      }
    }
  }
  if (!Exec(db, "BEGIN IMMEDIATE")) {
    const Outcome failed = FailedOutcome(db, "beginning a commit");
    for (std::size_t i = 0; i < jobs.size(); ++i)
      if (ready[i]) {
        auto done = std::move(outcomes[i].done);
        auto keys = std::move(outcomes[i].producedKeys);
        outcomes[i] = failed;
        outcomes[i].done = std::move(done);
        outcomes[i].producedKeys = std::move(keys);
        ready[i] = false;
      }
    return outcomes;
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!ready[i]) continue;
    Exec(db, "SAVEPOINT job");
    for (const Op& op : jobs[i].ops) {
      if (auto failed = RunOp(db, op)) {
        outcomes[i].fault = failed->fault;
        outcomes[i].cause = std::move(failed->cause);
        outcomes[i].what = std::move(failed->what);
        ready[i] = false;
        break;
      }
    }
    // ROLLBACK TO undoes the job's writes but leaves the savepoint open, so RELEASE must follow.
    // With three jobs of which the second fails, the first and third can still commit.
    Exec(db, ready[i] ? "RELEASE job" : "ROLLBACK TO job; RELEASE job");
  }
  if (!Exec(db, "COMMIT")) {
    const Outcome failed = FailedOutcome(db, "COMMIT");
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
    // error is read before this, since ROLLBACK replaces it.
    Exec(db, "ROLLBACK");
    for (std::size_t i = 0; i < jobs.size(); ++i)
      if (ready[i]) {
        outcomes[i].fault = failed.fault;
        outcomes[i].cause = failed.cause;
        outcomes[i].what = failed.what;
        ready[i] = false;
      }
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!ready[i]) continue;
    outcomes[i].committed = true;
    for (Op& op : jobs[i].ops)
      if (!outcomes[i].producedKeys.empty() && op.kind == Op::Kind::Put &&
          std::find(outcomes[i].producedKeys.begin(), outcomes[i].producedKeys.end(), op.key) !=
              outcomes[i].producedKeys.end())
        outcomes[i].produced.push_back({op.key, std::move(op.value), op.ticket});
  }
  return outcomes;
}

Writer::Writer(sqlite3* db) : db_(db) {
  // Set before the thread starts, so that the writer's first commit is counted. It takes the place
  // of SQLite's automatic checkpoint, which uses the same hook, so Run has to fold the log in.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Writer*>(self)->walPages_ = pages;
        return SQLITE_OK;
      },
      this);
  thread_ = std::thread([this] { Run(); });
}

Writer::~Writer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Run returns only once the queue is empty. The hook holds a pointer to this object and must
  // stay until the writer's last commit is done.
  thread_.join();
  sqlite3_wal_hook(db_, nullptr, nullptr);
}

void Writer::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (MakesValues(job)) {
      const std::set<std::string> keys = KeysOf(job);
      // At most one queued job can match, since each earlier Submit removed its predecessor. The
      // new job goes to the back: [save A, put B] and a new save A give [put B, save A]. Jobs that
      // Run has already taken are out of reach.
      for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (!MakesValues(*it) || KeysOf(*it) != keys) continue;
        // Only the newest record is worth writing; the old one goes unwritten.
        Outcome superseded;
        superseded.superseded = true;
        for (const Op& op : it->ops)
          if (op.produce) superseded.producedKeys.push_back(op.key);
        outcomes_.push_back(std::move(superseded));
        queue_.erase(it);
        break;
      }
    }
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Writer::Wait() {
  std::unique_lock lock(mutex_);
  // busy_ is needed because Run empties the queue before the jobs are done.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<Outcome> Writer::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

void Writer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left
    std::vector<Job> jobs(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    busy_ = true;
    lock.unlock();
    std::vector<Outcome> done = RunJobs(db_, std::move(jobs));
    if (walPages_ >= kCheckpointPages) Checkpoint();
    lock.lock();
    // Stored under the same lock that clears busy_, so the outcomes are already there to take when
    // Wait returns.
    for (Outcome& outcome : done) outcomes_.push_back(std::move(outcome));
    busy_ = false;
    idle_.notify_all();
  }
}

// On failure the count stays, so the next batch tries again; on success the next commit's hook
// sets it anew.
void Writer::Checkpoint() {
  // Passive: it never waits, and nothing else writes meanwhile anyway.
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) walPages_ = 0;
}

}  // namespace engine::prefs_detail
