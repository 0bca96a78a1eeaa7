#include "engine/prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "engine/durable_file.h"
#include "engine/log.h"
#include "engine/prefs_file.h"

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

struct PrefsState {
  sqlite3* db = nullptr;
  std::filesystem::path folder;
  Mirror values;  // mirror of the file
  bool inBatch = false;
  bool batchFailed = false;
  Mirror beforeBatch;  // what a rolled-back batch restores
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

// The cause of a failed call, from SQLite's result code and, where the disk itself said
// no, the system's error (a full disk often shows as an I/O error).
Prefs::Fault FaultOf(int code, int systemErrno = 0) {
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

// A store that refuses writes would otherwise log at every save: each cause is logged
// once, until a write goes through again.
void Failed(Prefs::Fault fault, const std::string& cause, std::string_view what) {
  PrefsState& s = S();
  s.fault = fault;
  s.faultText = cause;
  if (s.inBatch) s.batchFailed = true;
  if (s.lastLogged == cause) return;
  s.lastLogged = cause;
  Log::Error("preference store: " + std::string(what) + " failed: " + cause);
}

void FailedSql(sqlite3* db, std::string_view what) {
  Failed(FaultOf(sqlite3_extended_errcode(db), sqlite3_system_errno(db)), sqlite3_errmsg(db), what);
}

void Succeeded() {
  PrefsState& s = S();
  if (s.inBatch) return;  // the commit decides
  s.fault = Prefs::Fault::None;
  s.faultText.clear();
  s.lastLogged.clear();
}

bool Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  FailedSql(db, sql);
  return false;
}

bool WriteThrough(std::string_view key, const Value* value) {
  sqlite3* db = S().db;
  if (!S().refusal.empty()) {
    Failed(S().refusalFault, S().refusal, "writing \"" + std::string(key) + "\"");
    return false;
  }
  if (!db) return true;
  const char* sql = value ? "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"
                          : "DELETE FROM prefs WHERE key = ?1";
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      sqlite3_bind_int(stmt, 2, static_cast<int>(value->kind));
      sqlite3_bind_blob(stmt, 3, value->text.data(), static_cast<int>(value->text.size()), SQLITE_TRANSIENT);
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
  }
  if (ok) {
    Succeeded();
  } else {
    FailedSql(db, "writing \"" + std::string(key) + "\"");
  }
  sqlite3_finalize(stmt);
  return ok;
}

bool Put(std::string_view key, Kind kind, std::string text) {
  Value value{kind, std::move(text)};
  if (!WriteThrough(key, &value)) return false;
  S().values.insert_or_assign(std::string(key), std::move(value));
  return true;
}

const Value* Find(std::string_view key, Kind kind) {
  const auto it = S().values.find(key);
  if (it == S().values.end() || (it->second.kind != kind && it->second.kind != Kind::Lost)) return nullptr;
  return &it->second;
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The damaged file (and its log) is copied aside, flushed, before anything writes to it;
// then it is replaced by a store of the rows that still read. Empty, or why the damaged
// file has to stay as it is.
std::string SetDamagedFileAside(const std::filesystem::path& folder, const std::filesystem::path& file,
                                const prefs_file::Reading& reading) {
  int error = 0;
  const auto copy = KeepStampedCopy(folder, "prefs-damaged", ".sqlite", ReadWhole(file), error);
  if (!copy) return "it cannot be copied aside: " + std::error_code(error, std::generic_category()).message();
  const std::filesystem::path log = file.string() + "-wal";
  std::error_code ec;
  if (std::filesystem::file_size(log, ec) > 0 && !ec) {
    error = WriteNewFileDurably(copy->string() + "-wal", ReadWhole(log));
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
  if (std::filesystem::file_size(file, ec) > 0 && !ec) {
    const prefs_file::Reading reading = prefs_file::ReadChecked(file);
    if (!reading.unreadable.empty())
      return OpenReadOnly(folder, ReadAsItLies(file), FaultOf(reading.unreadableCode, reading.unreadableErrno),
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
  // killed process); Save() checkpoints with a full sync for power loss.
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
      return OpenReadOnly(folder, ReadAsItLies(file), FaultOf(code, systemErrno),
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
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.folder.clear();
  s.values.clear();
  s.inBatch = false;
  s.beforeBatch.clear();
  s.refusal.clear();
  s.refusalFault = Fault::Refused;
  s.fault = Fault::None;
  s.faultText.clear();
  s.lastLogged.clear();
}

Prefs::Fault Prefs::LastFault() { return S().fault; }
const std::string& Prefs::LastFaultText() { return S().faultText; }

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

bool Prefs::HasKey(std::string_view key) { return S().values.contains(key); }

bool Prefs::DeleteKey(std::string_view key) {
  if (!WriteThrough(key, nullptr)) return false;
  if (const auto it = S().values.find(key); it != S().values.end()) S().values.erase(it);
  return true;
}

bool Prefs::DeleteAll() {
  if (!S().refusal.empty()) {
    Failed(S().refusalFault, S().refusal, "deleting every key");
    return false;
  }
  if (S().db && !Exec(S().db, "DELETE FROM prefs")) return false;
  if (S().db) Succeeded();
  S().values.clear();
  return true;
}

bool Prefs::Save() {
  if (!S().db) return true;
  return Exec(S().db, "PRAGMA wal_checkpoint(FULL)");
}

Prefs::Batch::Batch() {
  PrefsState& s = S();
  if (s.inBatch) return;
  outermost_ = true;
  s.inBatch = true;
  s.batchFailed = false;
  s.beforeBatch = s.values;
  if (s.db && !Exec(s.db, "BEGIN IMMEDIATE")) s.batchFailed = true;
}

Prefs::Batch::~Batch() {
  if (outermost_ && !done_) Finish(false);
}

bool Prefs::Batch::Commit() {
  if (!outermost_) return !S().batchFailed;
  return !done_ && Finish(true);
}

bool Prefs::Batch::Finish(bool commit) {
  done_ = true;
  PrefsState& s = S();
  if (!s.inBatch) return false;  // the store was closed meanwhile
  bool ok = commit && !s.batchFailed;
  s.inBatch = false;  // the commit's own result counts as a write outside the batch
  if (ok && s.db) ok = Exec(s.db, "COMMIT");
  if (ok && s.db) Succeeded();
  if (!ok) {
    if (s.db) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    s.values = std::move(s.beforeBatch);  // the cause was logged where it failed
  }
  s.beforeBatch.clear();
  s.inBatch = false;
  s.batchFailed = false;
  return ok;
}

std::vector<Prefs::Entry> Prefs::All() {
  std::vector<Entry> all;
  for (const auto& [key, value] : S().values) all.push_back({key, KindName(value.kind), value.text});
  return all;
}

}  // namespace engine
