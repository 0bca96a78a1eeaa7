#pragma once
// SQLite's files with faults on demand: while one of these lives it is SQLite's default
// file system, passing every call on to the real one except the writes and flushes it was
// told to fail. Lets a test see what the preference store does when the disk fills up or
// refuses a write at a chosen moment, without a special build of the store.
#include <string>

class FaultyStorage {
 public:
  FaultyStorage();
  ~FaultyStorage();
  FaultyStorage(const FaultyStorage&) = delete;
  FaultyStorage& operator=(const FaultyStorage&) = delete;

  // Writes to files whose name ends with `ending` ("-wal", ".sqlite", "" for all) fail with
  // `code` (SQLITE_FULL, SQLITE_IOERR_WRITE, ...) once `skip` more have gone through.
  void FailWrites(std::string ending, int code, int skip = 0);
  // Flushes of such files fail.
  void FailSyncs(std::string ending);
  void Heal();
  // How many calls were failed so far.
  int failures() const;
};
