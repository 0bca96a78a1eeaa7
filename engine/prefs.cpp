#include "engine/prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/durable_file.h"
#include "engine/log.h"
#include "engine/prefs_file.h"
#include "engine/prefs_writer.h"

namespace engine {
namespace {

// Lost: recovered from a damaged file without its kind; any typed read takes it.
enum class Kind { Int = prefs_file::KindInt, Float = prefs_file::KindFloat, String = prefs_file::KindString,
                  Lost = prefs_file::KindLost };

struct Value {
  Kind kind;
  std::string text;
};

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Int: return "int";
    case Kind::Float: return "float";
    case Kind::String: return "string";
    case Kind::Lost: return "lost";
  }
  return "";
}

using Mirror = std::map<std::string, Value, std::less<>>;

struct Deferred {
  std::chrono::steady_clock::time_point due;
  std::function<void()> write;
};

struct PrefsState {
  sqlite3* db = nullptr;
  std::filesystem::path folder;
  Mirror values;  // what the store reads: the file, and the writes queued for it
  std::unique_ptr<prefs_detail::Writer> writer;
  std::map<std::string, int, std::less<>> producing;  // keys whose value the writer is making
  // Which write each key had last, and when the store was last emptied: a value the writer
  // made lands in what the store reads only when nothing was written over it since.
  std::uint64_t writes = 0, clearedAt = 0;
  std::map<std::string, std::uint64_t, std::less<>> lastWrite;
  std::map<std::string, Deferred, std::less<>> deferred;
  bool inBatch = false;
  bool batchFailed = false;
  prefs_detail::Job batch;
  std::map<std::string, std::optional<Value>, std::less<>> undo;  // what an undone batch puts back
  // Set when nothing may be written this run: a damaged file that could not be kept
  // aside, or a store on a read-only file system.
  std::string refusal;
  Prefs::Fault refusalFault = Prefs::Fault::Refused;
  Prefs::Fault fault = Prefs::Fault::None;
  std::string faultText;
  std::string lastLogged;  // a failure is logged once until a write succeeds again
};

PrefsState& S() {
  static PrefsState s;
  return s;
}

// A store that refuses writes would otherwise log at every save: each cause is logged
// once, until a write goes through again.
void Failed(Prefs::Fault fault, const std::string& cause, std::string_view what) {
  PrefsState& s = S();
  s.fault = fault;
  s.faultText = cause;
  if (s.lastLogged == cause) return;
  s.lastLogged = cause;
  Log::Error("preference store: " + std::string(what) + " failed: " + cause);
}

void Succeeded() {
  PrefsState& s = S();
  s.fault = Prefs::Fault::None;
  s.faultText.clear();
  s.lastLogged.clear();
}

// The mirror after a write that does not wait for a value of the writer's.
void ApplyToMirror(const prefs_detail::Op& op) {
  Mirror& values = S().values;
  switch (op.kind) {
    case prefs_detail::Op::Kind::Put:
      if (!op.produce) values.insert_or_assign(op.key, Value{static_cast<Kind>(op.type), op.value});
      break;
    case prefs_detail::Op::Kind::Delete:
      if (const auto it = values.find(op.key); it != values.end()) values.erase(it);
      break;
    case prefs_detail::Op::Kind::DeleteAll: values.clear(); break;
  }
}

void RememberForUndo(const prefs_detail::Op& op) {
  PrefsState& s = S();
  const auto remember = [&s](const std::string& key) {
    if (s.undo.contains(key)) return;
    const auto it = s.values.find(key);
    s.undo.emplace(key, it == s.values.end() ? std::nullopt : std::optional<Value>(it->second));
  };
  if (op.kind != prefs_detail::Op::Kind::DeleteAll) return remember(op.key);
  for (const auto& [key, value] : s.values) remember(key);
}

void Undo() {
  PrefsState& s = S();
  for (auto& [key, old] : s.undo) {
    if (old) {
      s.values.insert_or_assign(key, std::move(*old));
    } else if (const auto it = s.values.find(key); it != s.values.end()) {
      s.values.erase(it);
    }
  }
  s.undo.clear();
}

// The end of a job, on the main thread: the values the writer made, the fault, the caller.
void Settle(prefs_detail::Outcome& outcome) {
  PrefsState& s = S();
  for (const std::string& key : outcome.producedKeys)
    if (const auto it = s.producing.find(key); it != s.producing.end() && --it->second == 0) s.producing.erase(it);
  if (outcome.superseded) return;
  if (outcome.committed) {
    for (auto& made : outcome.produced) {
      const auto last = s.lastWrite.find(made.key);
      if (made.ticket > s.clearedAt && last != s.lastWrite.end() && last->second == made.ticket)
        s.values.insert_or_assign(made.key, Value{Kind::String, std::move(made.value)});
    }
    Succeeded();
  } else {
    Failed(outcome.fault, outcome.cause, outcome.what);
  }
  if (outcome.done) outcome.done(outcome.committed, outcome.fault, outcome.cause);
}

// A job run on this thread, over the file or, before one is open, over memory alone.
prefs_detail::Outcome RunNow(prefs_detail::Job job) {
  if (S().db) return std::move(prefs_detail::RunJobs(S().db, {std::move(job)}).front());
  prefs_detail::Outcome outcome;
  outcome.committed = true;
  outcome.done = std::move(job.done);
  for (prefs_detail::Op& op : job.ops) {
    if (!op.produce) continue;
    outcome.producedKeys.push_back(op.key);
    try {
      outcome.produced.push_back({op.key, op.produce(), op.ticket});
    } catch (const std::exception& e) {
      outcome.committed = false;
      outcome.cause = e.what();
      outcome.what = "making \"" + op.key + "\"";
      outcome.produced.clear();
      break;
    }
  }
  return outcome;
}

// Hands a job on: to the writer (true: queued), or run at once (true: committed). A
// batch's writes are in the mirror already and are undone when the job fails.
bool Submit(prefs_detail::Job job, bool batch) {
  PrefsState& s = S();
  if (s.writer) {
    for (const prefs_detail::Op& op : job.ops) {
      if (!batch) ApplyToMirror(op);
      if (op.produce) ++s.producing[op.key];
    }
    s.writer->Submit(std::move(job));
    return true;
  }
  std::vector<prefs_detail::Op> applied;
  if (!batch) applied = job.ops;  // the mirror changes only once the write went through
  prefs_detail::Outcome outcome = RunNow(std::move(job));
  if (outcome.committed) {
    for (const prefs_detail::Op& op : applied) ApplyToMirror(op);
  } else if (batch) {
    Undo();
  }
  const bool committed = outcome.committed;
  Settle(outcome);
  return committed;
}

bool Write(prefs_detail::Op op) {
  PrefsState& s = S();
  if (!s.refusal.empty()) {
    Failed(s.refusalFault, s.refusal, op.kind == prefs_detail::Op::Kind::DeleteAll ? "deleting every key"
                                                                                    : "writing \"" + op.key + "\"");
    if (s.inBatch) s.batchFailed = true;
    return false;
  }
  op.ticket = ++s.writes;
  if (op.kind == prefs_detail::Op::Kind::DeleteAll) {
    s.clearedAt = op.ticket;
    s.lastWrite.clear();
  } else {
    s.lastWrite.insert_or_assign(op.key, op.ticket);
  }
  // A key deleted on purpose is not written back by its owner's pending write.
  if (op.kind == prefs_detail::Op::Kind::DeleteAll) s.deferred.clear();
  if (op.kind == prefs_detail::Op::Kind::Delete) {
    if (const auto it = s.deferred.find(op.key); it != s.deferred.end()) s.deferred.erase(it);
  }
  if (s.inBatch) {
    RememberForUndo(op);
    ApplyToMirror(op);
    s.batch.ops.push_back(std::move(op));
    return true;
  }
  prefs_detail::Job job;
  job.ops.push_back(std::move(op));
  return Submit(std::move(job), false);
}

bool Put(std::string_view key, Kind kind, std::string text) {
  prefs_detail::Op op;
  op.key = std::string(key);
  op.type = static_cast<int>(kind);
  op.value = std::move(text);
  return Write(std::move(op));
}

// The owners' later writes that are due (or all of them), run now.
void WriteDeferred(bool dueOnly) {
  auto& deferred = S().deferred;
  if (deferred.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  std::vector<std::function<void()>> writes;
  for (auto it = deferred.begin(); it != deferred.end();) {
    if (dueOnly && it->second.due > now) {
      ++it;
      continue;
    }
    writes.push_back(std::move(it->second.write));
    it = deferred.erase(it);
  }
  for (const auto& write : writes) write();
}

// A read sees every write asked for: an owner's later write runs now, and a value the
// writer is still making is waited for.
void BringUpToDate(std::string_view key) {
  PrefsState& s = S();
  if (const auto it = s.deferred.find(key); it != s.deferred.end()) {
    const std::function<void()> write = std::move(it->second.write);
    s.deferred.erase(it);
    write();
  }
  if (s.producing.contains(key)) Prefs::Flush();
}

const Value* Find(std::string_view key, Kind kind) {
  BringUpToDate(key);
  const auto it = S().values.find(key);
  if (it == S().values.end() || (it->second.kind != kind && it->second.kind != Kind::Lost)) return nullptr;
  return &it->second;
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of these very bytes (and of this log, where it kept one) that an earlier start
// made before it was killed: the damaged file is kept aside once, however often the
// rebuild is interrupted.
std::optional<std::filesystem::path> EarlierCopy(const std::filesystem::path& folder, const std::string& bytes,
                                                 const std::string& log) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("prefs-damaged-", 0) != 0 || !name.ends_with(".sqlite")) continue;
    if (entry.file_size(ec) != bytes.size() || ec || ReadWhole(entry.path()) != bytes) continue;
    const std::filesystem::path copiedLog = entry.path().string() + "-wal";
    if (!log.empty() && std::filesystem::exists(copiedLog, ec) && ReadWhole(copiedLog) != log) continue;
    return entry.path();
  }
  return std::nullopt;
}

// The damaged file (and its log) is copied aside, flushed, before anything writes to it;
// then it is replaced by a store of the rows that still read. Empty, or why the damaged
// file has to stay as it is.
std::string SetDamagedFileAside(const std::filesystem::path& folder, const std::filesystem::path& file,
                                const prefs_file::Reading& reading) {
  const std::string bytes = ReadWhole(file);
  const std::string log = ReadWhole(file.string() + "-wal");
  int error = 0;
  std::optional<std::filesystem::path> copy = EarlierCopy(folder, bytes, log);
  if (!copy) copy = KeepStampedCopy(folder, "prefs-damaged", ".sqlite", bytes, error);
  if (!copy) return "it cannot be copied aside: " + std::error_code(error, std::generic_category()).message();
  const std::filesystem::path copiedLog = copy->string() + "-wal";
  std::error_code ec;
  if (!log.empty() && !std::filesystem::exists(copiedLog, ec)) {
    error = WriteNewFileDurably(copiedLog, log);
    if (error != 0) return "its log cannot be copied aside: " + std::error_code(error, std::generic_category()).message();
  }
  std::string rebuildError;
  if (!prefs_file::Rebuild(file, reading.rows, rebuildError))
    return "a copy is kept in " + copy->string() + ", but the store cannot be rebuilt: " + rebuildError;
  Log::Error("preference store: a copy of the damaged file is kept in " + copy->string() + "; " +
             std::to_string(reading.rows.size()) + " entries were recovered");
  return {};
}

}  // namespace

namespace {

// The store this run can only read: what could be read is kept in memory, and every write
// fails with `fault` and `reason`, so that nothing is written over what the file holds.
bool OpenReadOnly(const std::filesystem::path& folder, const std::vector<prefs_file::Row>& rows, Prefs::Fault fault,
                  std::string reason) {
  PrefsState& s = S();
  for (const prefs_file::Row& row : rows) s.values.insert_or_assign(row.key, Value{static_cast<Kind>(row.kind), row.value});
  s.folder = folder;
  s.refusal = std::move(reason);
  s.refusalFault = fault;
  Log::Error("preference store: " + s.refusal + "; nothing can be saved this run");
  return true;
}

std::vector<prefs_file::Row> ReadAsItLies(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::file_size(file, ec) == 0 || ec) return {};
  return prefs_file::ReadChecked(file, true).rows;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& folder) {
  Close();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "prefs.sqlite";
  if (::access(folder.c_str(), W_OK) != 0 && errno == EROFS)
    return OpenReadOnly(folder, ReadAsItLies(file), Fault::ReadOnly,
                        "the store's folder " + folder.string() + " is on a read-only file system");
  if (std::string error; !prefs_file::FinishRebuild(file, error))
    Log::Error("preference store: the store rebuilt by an earlier start cannot be put in place: " + error);
  if (std::filesystem::file_size(file, ec) > 0 && !ec) {
    const prefs_file::Reading reading = prefs_file::ReadChecked(file);
    if (!reading.unreadable.empty())
      return OpenReadOnly(folder, ReadAsItLies(file),
                          prefs_detail::FaultOf(reading.unreadableCode, reading.unreadableErrno),
                          file.string() + " cannot be opened for writing: " + reading.unreadable);
    if (!reading.problems.empty()) {
      Log::Error("preference store: " + file.string() + " is damaged: " + reading.problems.front());
      // Without a copy, write nothing over the only place the rest is kept.
      if (std::string refusal = SetDamagedFileAside(folder, file, reading); !refusal.empty())
        return OpenReadOnly(folder, reading.rows, Fault::Refused, "the damaged file is left as it is: " + refusal);
    }
  }
  sqlite3* db = nullptr;
  const int opened = sqlite3_open(file.c_str(), &db);
  // WAL with normal sync: each commit reaches the OS before the call returns (safe from a
  // killed process); Save() checkpoints with a full sync for power loss. The writer thread
  // syncs every commit instead.
  if (opened != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA busy_timeout=2000;"
                       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value BLOB)",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    const int code = sqlite3_extended_errcode(db), systemErrno = sqlite3_system_errno(db);
    const std::string error = sqlite3_errmsg(db);
    sqlite3_close(db);
    // A store that is there is read, and kept from being written over; with none there
    // is nothing to keep, and the caller learns that no store could be opened.
    if (std::filesystem::file_size(file, ec) > 0 && !ec)
      return OpenReadOnly(folder, ReadAsItLies(file), prefs_detail::FaultOf(code, systemErrno),
                          file.string() + " cannot be opened: " + error);
    Log::Error("preference store: cannot open " + file.string() + ": " + error);
    return false;
  }
  PrefsState& s = S();
  s.values.clear();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      const int kind = sqlite3_column_int(stmt, 1);
      const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
      const int size = sqlite3_column_bytes(stmt, 2);
      if (!key || kind < prefs_file::KindInt || kind > prefs_file::KindLost) continue;
      s.values.insert_or_assign(key, Value{static_cast<Kind>(kind), std::string(blob ? blob : "", static_cast<size_t>(size))});
    }
  }
  sqlite3_finalize(stmt);
  s.db = db;
  s.folder = folder;
  return true;
}

void Prefs::Close() {
  PrefsState& s = S();
  WriteDeferred(false);
  StopWriter();
  if (s.db) sqlite3_close(s.db);
  s = PrefsState{};
}

// Held while the writer is made or dropped, and by a thread waiting for its commits.
std::mutex& WriterLifetime() {
  static std::mutex mutex;
  return mutex;
}

void Prefs::StartWriter() {
  PrefsState& s = S();
  if (!s.db || s.writer) return;
  // Every commit reaches the disk before it counts; the log is folded in by the writer.
  sqlite3_exec(s.db, "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
  std::lock_guard lock(WriterLifetime());
  s.writer = std::make_unique<prefs_detail::Writer>(s.db);
}

void Prefs::StopWriter() {
  PrefsState& s = S();
  if (!s.writer) return;
  Flush();
  {
    std::lock_guard lock(WriterLifetime());
    s.writer.reset();
  }
  sqlite3_exec(s.db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=1000", nullptr, nullptr, nullptr);
}

bool Prefs::HasWriter() { return S().writer != nullptr; }

void Prefs::Poll() {
  PrefsState& s = S();
  if (s.writer)
    for (prefs_detail::Outcome& outcome : s.writer->TakeOutcomes()) Settle(outcome);
  WriteDeferred(true);
}

bool Prefs::Flush() {
  PrefsState& s = S();
  WriteDeferred(false);
  if (s.writer) {
    s.writer->Wait();
    Poll();
  }
  return s.fault == Fault::None;
}

void Prefs::AwaitCommits() {
  std::lock_guard lock(WriterLifetime());
  if (prefs_detail::Writer* writer = S().writer.get()) writer->Wait();
}

Prefs::Fault Prefs::LastFault() { return S().fault; }
Prefs::Fault Prefs::FaultOfSystemError(int error) { return prefs_detail::FaultOf(SQLITE_IOERR, error); }

const std::filesystem::path& Prefs::Folder() { return S().folder; }

int Prefs::GetInt(std::string_view key, int fallback) {
  const Value* v = Find(key, Kind::Int);
  if (!v) return fallback;
  int out = fallback;
  std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
  return out;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const Value* v = Find(key, Kind::Float);
  if (!v) return fallback;
  float out = fallback;
  std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
  return out;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const Value* v = Find(key, Kind::String);
  return v ? v->text : std::string(fallback);
}

bool Prefs::SetInt(std::string_view key, int value) { return Put(key, Kind::Int, std::to_string(value)); }

bool Prefs::SetFloat(std::string_view key, float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return Put(key, Kind::Float, std::string(buffer, end));
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
  return Put(key, Kind::String, std::string(value));
}

bool Prefs::SetProducedString(std::string_view key, std::function<std::string()> produce) {
  prefs_detail::Op op;
  op.key = std::string(key);
  op.type = static_cast<int>(Kind::String);
  op.produce = std::move(produce);
  return Write(std::move(op));
}

void Prefs::WriteLater(std::string_view key, std::chrono::steady_clock::duration delay, std::function<void()> write) {
  auto& deferred = S().deferred;
  const auto due = std::chrono::steady_clock::now() + delay;
  if (const auto it = deferred.find(key); it != deferred.end()) {
    it->second.write = std::move(write);  // keeps the first due time: a stream of changes still lands
    return;
  }
  deferred.emplace(std::string(key), Deferred{due, std::move(write)});
}

bool Prefs::HasKey(std::string_view key) {
  BringUpToDate(key);
  return S().values.contains(key);
}

bool Prefs::DeleteKey(std::string_view key) {
  prefs_detail::Op op;
  op.kind = prefs_detail::Op::Kind::Delete;
  op.key = std::string(key);
  return Write(std::move(op));
}

bool Prefs::DeleteAll() {
  prefs_detail::Op op;
  op.kind = prefs_detail::Op::Kind::DeleteAll;
  return Write(std::move(op));
}

bool Prefs::Save() {
  PrefsState& s = S();
  // With the writer every commit is already on the disk and it folds the log in itself.
  if (s.writer || !s.db) return s.fault == Fault::None;
  if (sqlite3_exec(s.db, "PRAGMA wal_checkpoint(FULL)", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Failed(prefs_detail::FaultOf(sqlite3_extended_errcode(s.db), sqlite3_system_errno(s.db)), sqlite3_errmsg(s.db),
         "saving the store");
  return false;
}

Prefs::Batch::Batch() {
  PrefsState& s = S();
  if (s.inBatch) return;
  outermost_ = true;
  s.inBatch = true;
  s.batchFailed = false;
  s.batch = prefs_detail::Job{};
  s.undo.clear();
}

Prefs::Batch::~Batch() {
  if (outermost_ && !done_) Finish(false, {});
}

bool Prefs::Batch::Commit(Done done) {
  if (!outermost_) return !S().batchFailed;
  return !done_ && Finish(true, std::move(done));
}

bool Prefs::Batch::Finish(bool commit, Done done) {
  done_ = true;
  PrefsState& s = S();
  if (!s.inBatch) return false;  // the store was closed meanwhile
  s.inBatch = false;
  prefs_detail::Job job = std::exchange(s.batch, {});
  if (!commit || s.batchFailed) {
    Undo();
    if (commit && done) done(false, s.fault, s.faultText);
    return false;
  }
  job.done = std::move(done);
  const bool ok = Submit(std::move(job), true);
  s.undo.clear();
  return ok;
}

std::vector<Prefs::Entry> Prefs::All() {
  if (!S().deferred.empty() || !S().producing.empty()) Flush();
  std::vector<Entry> all;
  for (const auto& [key, value] : S().values) all.push_back({key, KindName(value.kind), value.text});
  return all;
}

}  // namespace engine
