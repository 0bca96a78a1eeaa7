#pragma once
// The player's key-value preference store, kept in SQLite in the player's data folder.
// A write that fails is reported by LastFault() (and by false, where it is known at
// once) and logged once per cause.
//
// Without a writer thread every Set is written through at once, so it survives the process
// being killed, and Save() also makes it durable against power loss. With the writer
// (StartWriter, as the game runs), a Set changes what the store reads at once and only
// queues the write: the writer commits what is queued, each commit flushed to the disk,
// and folds the log into the file as it grows; the main thread then waits for the disk
// only in Flush, and in a read of a value the writer is still making.
//
// A damaged file is never read as an empty store: Open copies it aside first
// ("prefs-damaged-<local time>.sqlite", flushed) and then carries on with what still
// reads. When no copy can be made, the store keeps what it could read and refuses every
// write for that run.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs {
 public:
  // Opens (creating) "<folder>/prefs.sqlite". Until a folder is opened the store lives in
  // memory only. False with an error logged when no store can be made there. A store
  // that is there but cannot be written (a read-only or full disk) is read, and every
  // write of the run then fails with that cause.
  static bool Open(const std::filesystem::path& folder);
  // Writes what is still to be written, then closes.
  static void Close();
  static const std::filesystem::path& Folder();

  static void StartWriter();
  static void StopWriter();  // after the writer has committed everything
  static bool HasWriter();
  // Once a frame, on the main thread: takes in what the writer has done and runs the
  // later writes that are due.
  static void Poll();
  // Waits until every write asked for so far is committed; false when the last failed.
  static bool Flush();
  // From any thread: waits until the writer has committed what was queued so far.
  static void AwaitCommits();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);
  // A text that `produce` makes where the write runs, on the writer thread when there is
  // one (a save record's cipher text). A newer write of the same keys replaces a queued
  // one the writer has not begun.
  static bool SetProducedString(std::string_view key, std::function<std::string()> produce);
  // The owner of a key that changes often writes it later: `write` runs once on the main
  // thread, when the key is read, at the first Poll `delay` after the first such call, or
  // in Flush and Close. A later call before then replaces `write`.
  static void WriteLater(std::string_view key, std::chrono::steady_clock::duration delay, std::function<void()> write);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
  // Without the writer: makes every write durable against power loss. With it, every
  // commit already is, and this does nothing.
  static bool Save();

  // Why the last write failed; None once a write goes through again.
  enum class Fault { None, Full, ReadOnly, Refused };
  static Fault LastFault();
  // The fault a failed file call of the system stands for (ENOSPC: Full, EROFS: ReadOnly).
  static Fault FaultOfSystemError(int error);

  // Groups the writes made while it lives into one commit: either all of them reach the
  // file, or (a write failed, Commit failed or was never called) none does. Without the
  // writer, the store then reads as before the batch. A batch opened inside another joins
  // the outer one.
  class Batch {
   public:
    using Done = std::function<void(bool committed, Fault fault, const std::string& cause)>;
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // False when a write of the batch or the commit failed. With the writer the commit is
    // only queued (true); `done` learns on the main thread how it ended (without the
    // writer, before Commit returns).
    bool Commit(Done done = {});

   private:
    bool Finish(bool commit, Done done);
    bool outermost_ = false;
    bool done_ = false;
  };

  struct Entry {
    std::string key;
    std::string type;  // "int", "float", "string", or "lost" (recovered without its kind)
    std::string value;
  };
  // Every entry in key order (for dumps and tests).
  static std::vector<Entry> All();
};

}  // namespace engine
