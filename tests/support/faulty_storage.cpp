/*
 * Puts a SQLite file system named "faulty" in front of the real one, so that a test can make
 * writes and syncs fail for files chosen by the end of their name. The constructor registers it as
 * the default; Open then wraps each real file in a File whose method table forwards calls, with
 * Write and Sync asking Hits first. Rules, the failure count and the real file system live in one
 * static State, shared by the free functions SQLite calls and the FaultyStorage object. The
 * destructor makes the real system the default again and drops the rules.
 */
#include "faulty_storage.h"

#include <sqlite3.h>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

struct Rule {
  // An empty ending matches every file name; "-wal" would match a write-ahead log.
  std::string ending;
  int code = SQLITE_IOERR;
  // Matching calls still let through: with 2, the first two succeed and the third and later ones
  // fail until the rule is dropped or replaced.
  int skip = 0;
};

struct State {
  // Stays set once found: a store a failed test left open still calls through this file
  // system after the FaultyStorage is gone, and must reach the real one.
  sqlite3_vfs* real = nullptr;
  bool active = false;
  // SQLite keeps a pointer to this structure while it is registered, so it lives in the static
  // state and not in the FaultyStorage object.
  sqlite3_vfs vfs{};
  std::optional<Rule> writes, syncs;
  int failures = 0;
};

State& S() {
  static State state;
  return state;
}

struct File {
  // Must stay first: SQLite hands back a pointer to this base, and Of casts it to the whole File.
  sqlite3_file base;
  std::string* name;
  // The real system's file object starts right behind this one, in the block that SQLite allocates
  // from szOsFile.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

bool Hits(std::optional<Rule>& rule, const std::string& name) {
  if (!rule || name.size() < rule->ending.size() ||
      name.compare(name.size() - rule->ending.size(), rule->ending.size(), rule->ending) != 0)
    return false;
  // Reached only on a name match, so calls on other files neither use up the skips nor add to the
  // failures.
  if (rule->skip > 0) {
    --rule->skip;
    return false;
  }
  ++S().failures;
  return true;
}

int Close(sqlite3_file* f) {
  File* file = Of(f);
  const int rc = file->real()->pMethods ? file->real()->pMethods->xClose(file->real()) : SQLITE_OK;
  // The name goes even when the real close failed; the File itself sits in SQLite's memory and is
  // not freed here.
  delete file->name;
  return rc;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  return Of(f)->real()->pMethods->xRead(Of(f)->real(), out, n, at);
}
int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
  if (Hits(S().writes, *Of(f)->name)) return S().writes->code;
  return Of(f)->real()->pMethods->xWrite(Of(f)->real(), data, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size); }
int Sync(sqlite3_file* f, int flags) {
  if (Hits(S().syncs, *Of(f)->name)) return SQLITE_IOERR_FSYNC;
  return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Of(f)->real()->pMethods->xFetch(Of(f)->real(), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return Of(f)->real()->pMethods->xUnfetch(Of(f)->real(), at, p);
}

// The order is that of sqlite3_io_methods; version 3 tells SQLite that the shared memory and Fetch
// entries are present.
const sqlite3_io_methods kMethods = {
    3,        &Close,  &Read,     &Write,   &Truncate, &Sync,   &FileSize, &Lock,
    &Unlock,  &CheckReservedLock, &FileControl, &SectorSize, &DeviceCharacteristics,
    &ShmMap,  &ShmLock, &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // Leaves base.pMethods null until the real open has succeeded; SQLite does not call xClose on a
  // file whose pMethods is null.
  std::memset(file, 0, sizeof(File));
  const int rc = S().real->xOpen(S().real, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  file->name = new std::string(name ? name : "");
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}

// The rest goes straight to the real file system.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return S().real->xDelete(S().real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return S().real->xAccess(S().real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return S().real->xFullPathname(S().real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return S().real->xDlOpen(S().real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { S().real->xDlError(S().real, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return S().real->xDlSym(S().real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { S().real->xDlClose(S().real, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return S().real->xRandomness(S().real, n, out); }
int Sleep(sqlite3_vfs*, int micro) { return S().real->xSleep(S().real, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return S().real->xCurrentTime(S().real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return S().real->xGetLastError(S().real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return S().real->xCurrentTimeInt64(S().real, out); }

}  // namespace

FaultyStorage::FaultyStorage() {
  State& s = S();
  if (s.active) throw std::logic_error("one FaultyStorage at a time");
  // Looked up before the registration below, while the default is still the real system.
  if (!s.real) s.real = sqlite3_vfs_find(nullptr);
  s.active = true;
  s.vfs = sqlite3_vfs{};
  s.vfs.iVersion = 2;
  s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
  s.vfs.mxPathname = s.real->mxPathname;
  s.vfs.zName = "faulty";
  s.vfs.xOpen = &Open;
  s.vfs.xDelete = &Delete;
  s.vfs.xAccess = &Access;
  s.vfs.xFullPathname = &FullPathname;
  s.vfs.xDlOpen = &DlOpen;
  s.vfs.xDlError = &DlError;
  s.vfs.xDlSym = &DlSym;
  s.vfs.xDlClose = &DlClose;
  s.vfs.xRandomness = &Randomness;
  s.vfs.xSleep = &Sleep;
  s.vfs.xCurrentTime = &CurrentTime;
  s.vfs.xGetLastError = &GetLastError;
  s.vfs.xCurrentTimeInt64 = &CurrentTimeInt64;
  s.failures = 0;
  sqlite3_vfs_register(&s.vfs, 1);
}

FaultyStorage::~FaultyStorage() {
  State& s = S();
  sqlite3_vfs_unregister(&s.vfs);
  sqlite3_vfs_register(s.real, 1);
  s.active = false;
  // Files still open keep calling through State, so the rules must go or those calls would go on
  // failing.
  Heal();
}

// Replaces the earlier write rule, its remaining skips included.
void FaultyStorage::FailWrites(std::string ending, int code, int skip) { S().writes = Rule{std::move(ending), code, skip}; }
void FaultyStorage::FailSyncs(std::string ending) { S().syncs = Rule{std::move(ending), SQLITE_IOERR_FSYNC, 0}; }
// The failure count stays, so a test can read it after healing; the next FaultyStorage starts it
// at 0.
void FaultyStorage::Heal() {
  S().writes.reset();
  S().syncs.reset();
}
int FaultyStorage::failures() const { return S().failures; }
