#include "engine/prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <optional>

#include "engine/log.h"

namespace engine {
namespace {

enum class Kind { Int, Float, String };

struct Value {
  Kind kind;
  std::string text;
};

const char* KindName(Kind k) { return k == Kind::Int ? "int" : k == Kind::Float ? "float" : "string"; }

using Mirror = std::map<std::string, Value, std::less<>>;

struct PrefsState {
  sqlite3* db = nullptr;
  std::filesystem::path folder;
  Mirror values;  // mirror of the file
  bool inBatch = false;
  bool batchFailed = false;
  Mirror beforeBatch;  // what a rolled-back batch restores
};

PrefsState& S() {
  static PrefsState s;
  return s;
}

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    Log::Error(std::string("preference store: ") + (error ? error : "unknown error"));
    sqlite3_free(error);
    return false;
  }
  return true;
}

bool WriteThrough(std::string_view key, const Value* value) {
  sqlite3* db = S().db;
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
  if (!ok) {
    Log::Error("preference store: writing \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db));
    if (S().inBatch) S().batchFailed = true;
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
  return it != S().values.end() && it->second.kind == kind ? &it->second : nullptr;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& folder) {
  Close();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "prefs.sqlite";
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    Log::Error("preference store: cannot open " + file.string() + ": " + sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  // WAL with normal sync: each commit reaches the OS before the call returns (safe from a
  // killed process); Save() checkpoints with a full sync for power loss.
  if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA busy_timeout=2000;") ||
      !Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value BLOB)")) {
    sqlite3_close(db);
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
      if (!key || kind < 0 || kind > 2) continue;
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
}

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
  if (S().db && !Exec(S().db, "DELETE FROM prefs")) {
    if (S().inBatch) S().batchFailed = true;
    return false;
  }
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
  if (ok && s.db) ok = Exec(s.db, "COMMIT");
  if (!ok) {
    if (s.db) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    s.values = std::move(s.beforeBatch);
    if (commit) Log::Error("preference store: a batch of writes failed and was undone");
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
