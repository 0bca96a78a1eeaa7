#include "engine/prefs_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>
#include <system_error>

namespace engine::prefs_file {
namespace {

constexpr std::size_t kMaxProblems = 8;

struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close(db); }
};

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
  return std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

// Whether the stored value fits its kind: numbers are kept as their decimal text.
bool FitsKind(int kind, const std::string& value) {
  const char* end = value.data() + value.size();
  if (kind == KindInt) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), end, n);
    return ec == std::errc() && ptr == end;
  }
  if (kind == KindFloat) {
    float f = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), end, f);
    return ec == std::errc() && ptr == end;
  }
  return kind == KindString || kind == KindLost;
}

class Checker {
 public:
  explicit Checker(sqlite3* db) : db_(db) {}

  void Problem(std::string text) {
    if (problems.size() < kMaxProblems) problems.push_back(std::move(text));
  }
  // A failed call: the file's damage, or a disk that cannot be read right now.
  void Failed(int code, std::string text) {
    if (IsDamage(code)) {
      Problem(std::move(text));
    } else if (unreadable.empty()) {
      unreadable = std::move(text);
      unreadableCode = code;
      unreadableErrno = db_ ? sqlite3_system_errno(db_) : 0;
    }
  }
  static bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
           primary == SQLITE_MISMATCH || primary == SQLITE_RANGE || primary == SQLITE_SCHEMA;
  }
  void FailedCall() { Failed(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)); }

  void IntegrityCheck() {
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &s.stmt, nullptr) != SQLITE_OK) {
      FailedCall();
      return;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
      const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
      if (line && std::string_view(line) != "ok") {
        const std::string_view text(line);
        Problem(std::string(text.substr(0, text.find('\n'))));
      }
    }
    if (rc != SQLITE_DONE) FailedCall();
  }

  // Every row of the table, by row id; false when the store has no table yet.
  bool ReadTable() {
    Statement s;
    if (sqlite3_prepare_v2(db_, "SELECT rowid, key, kind, value FROM prefs NOT INDEXED", -1, &s.stmt, nullptr) !=
        SQLITE_OK) {
      const std::string error = sqlite3_errmsg(db_);
      if (error.rfind("no such table", 0) != 0) FailedCall();
      return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
      const sqlite3_int64 id = sqlite3_column_int64(s.stmt, 0);
      if (sqlite3_column_type(s.stmt, 1) != SQLITE_TEXT) {
        Problem("row " + std::to_string(id) + ": the key is damaged");
        continue;
      }
      Row row{ColumnBytes(s.stmt, 1), KindString, ColumnBytes(s.stmt, 3)};
      const int valueType = sqlite3_column_type(s.stmt, 3);
      const bool kindReads = sqlite3_column_type(s.stmt, 2) == SQLITE_INTEGER;
      row.kind = kindReads ? sqlite3_column_int(s.stmt, 2) : -1;
      if (valueType != SQLITE_BLOB && valueType != SQLITE_TEXT) {
        Problem("\"" + row.key + "\": the value is damaged");
        continue;
      }
      if (row.kind < KindInt || row.kind > KindLost || !FitsKind(row.kind, row.value)) {
        Problem("\"" + row.key + "\": the kind is damaged");
        row.kind = KindLost;
      }
      table_.emplace(id, std::move(row));
    }
    if (rc != SQLITE_DONE) Failed(sqlite3_extended_errcode(db_), std::string("reading the rows: ") + sqlite3_errmsg(db_));
    return true;
  }

  // The key each row id has in the key index, where that can be read.
  void ReadIndex() {
    Statement s;
    if (sqlite3_prepare_v2(db_, "SELECT rowid, key FROM prefs INDEXED BY sqlite_autoindex_prefs_1", -1, &s.stmt,
                           nullptr) != SQLITE_OK)
      return;  // an index that cannot be used is already an integrity problem
    while (sqlite3_step(s.stmt) == SQLITE_ROW)
      if (sqlite3_column_type(s.stmt, 1) == SQLITE_TEXT) index_.emplace(sqlite3_column_int64(s.stmt, 0), ColumnBytes(s.stmt, 1));
  }

  // The rows under their table keys, and again under the index key where the two differ:
  // one of them is the damaged one, and keeping both loses neither.
  std::vector<Row> Rows() {
    std::map<std::string, Row> byKey;
    for (const auto& [id, row] : table_) byKey.emplace(row.key, row);
    for (const auto& [id, key] : index_) {
      const auto it = table_.find(id);
      if (it == table_.end()) {
        Problem("\"" + key + "\": the value is lost");
      } else if (it->second.key != key) {
        Row copy = it->second;
        copy.key = key;
        byKey.emplace(key, std::move(copy));
      }
    }
    std::vector<Row> rows;
    for (auto& [key, row] : byKey) rows.push_back(std::move(row));
    return rows;
  }

  std::vector<std::string> problems;
  std::string unreadable;
  int unreadableCode = SQLITE_OK;
  int unreadableErrno = 0;

 private:
  sqlite3* db_;
  std::map<sqlite3_int64, Row> table_;
  std::map<sqlite3_int64, std::string> index_;
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// Flushes a file, or a folder's entries, to the disk.
bool SyncPath(const std::filesystem::path& path, bool folder, std::string& error) {
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (!synced) error = "cannot flush " + path.string() + ": " + std::generic_category().message(errno);
  if (fd >= 0) ::close(fd);
  return synced;
}

void RemoveWithCompanions(const std::filesystem::path& file) {
  std::error_code ec;
  for (const char* companion : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(file.string() + companion, ec);
}

// A whole store of `rows` in `file`: written in the write-ahead mode the store runs in (so
// opening it later changes nothing), its log folded in and gone, the file flushed.
bool WriteRows(const std::filesystem::path& file, const std::vector<Row>& rows, std::string& error) {
  {
    Connection c;
    if (sqlite3_open(file.c_str(), &c.db) != SQLITE_OK) {
      error = sqlite3_errmsg(c.db);
      return false;
    }
    if (!Exec(c.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; BEGIN;"
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value BLOB)", error))
      return false;
    Statement s;
    if (sqlite3_prepare_v2(c.db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &s.stmt, nullptr) !=
        SQLITE_OK) {
      error = sqlite3_errmsg(c.db);
      return false;
    }
    for (const Row& row : rows) {
      sqlite3_bind_text(s.stmt, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(s.stmt, 2, row.kind);
      sqlite3_bind_blob(s.stmt, 3, row.value.data(), static_cast<int>(row.value.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(s.stmt) != SQLITE_DONE) {
        error = sqlite3_errmsg(c.db);
        return false;
      }
      sqlite3_reset(s.stmt);
    }
    if (!Exec(c.db, "COMMIT", error)) return false;
    if (sqlite3_wal_checkpoint_v2(c.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
      error = std::string("folding the log in: ") + sqlite3_errmsg(c.db);
      return false;
    }
  }
  std::error_code ec;
  if (std::filesystem::exists(file.string() + "-wal", ec)) {
    error = "its log could not be folded in";
    return false;
  }
  return SyncPath(file, false, error);
}

// A process killed inside a rollback-journal transaction leaves a hot journal, which a
// read-only open cannot roll back, so the file would read as unreadable for ever: a
// read-write open rolls it back first.
void RollBackHotJournal(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::file_size(file.string() + "-journal", ec) == 0 || ec) return;
  Connection c;
  if (sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    sqlite3_exec(c.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

}  // namespace

Reading ReadChecked(const std::filesystem::path& file, bool frozen) {
  Reading reading;
  if (!frozen) RollBackHotJournal(file);
  Connection c;
  std::string name = file.string();
  if (frozen) {
    std::string uri = "file:";
    for (const char ch : name) {
      if (ch == '%' || ch == '?' || ch == '#') {
        static constexpr char kHex[] = "0123456789ABCDEF";
        uri += '%';
        uri += kHex[static_cast<unsigned char>(ch) >> 4];
        uri += kHex[static_cast<unsigned char>(ch) & 15];
      } else {
        uri += ch;
      }
    }
    name = uri + "?immutable=1";
  }
  const int opened = sqlite3_open_v2(name.c_str(), &c.db, SQLITE_OPEN_READONLY | (frozen ? SQLITE_OPEN_URI : 0), nullptr);
  Checker checker(c.db);
  if (opened != SQLITE_OK) {
    checker.FailedCall();
  } else {
    checker.IntegrityCheck();
    if (checker.ReadTable()) checker.ReadIndex();
    reading.rows = checker.Rows();
  }
  reading.problems = std::move(checker.problems);
  reading.unreadable = std::move(checker.unreadable);
  reading.unreadableCode = checker.unreadableCode;
  reading.unreadableErrno = checker.unreadableErrno;
  return reading;
}

// The new store is made whole under a name of its own and only then named "<file>.rebuilt":
// a process killed before that leaves the damaged file as it was; one killed after is
// finished by the next start. The new store never meets the damaged file's log.
bool Rebuild(const std::filesystem::path& file, const std::vector<Row>& rows, std::string& error) {
  const std::filesystem::path building = file.string() + ".rebuilding";
  RemoveWithCompanions(building);
  std::error_code ec;
  if (!WriteRows(building, rows, error)) {
    RemoveWithCompanions(building);
    return false;
  }
  std::filesystem::rename(building, file.string() + ".rebuilt", ec);
  if (ec) {
    error = ec.message();
    RemoveWithCompanions(building);
    return false;
  }
  if (!SyncPath(file.parent_path(), true, error)) return false;
  return FinishRebuild(file, error);
}

bool FinishRebuild(const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path rebuilt = file.string() + ".rebuilt";
  std::error_code ec;
  if (!std::filesystem::exists(rebuilt, ec)) return true;
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    std::filesystem::remove(file.string() + companion, ec);
    if (ec) {
      error = "cannot remove the damaged file's " + std::string(companion + 1) + ": " + ec.message();
      return false;
    }
  }
  std::filesystem::rename(rebuilt, file, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  return SyncPath(file.parent_path(), true, error);
}

}  // namespace engine::prefs_file
