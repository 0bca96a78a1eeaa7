#pragma once
// The player's key-value preference store, kept in SQLite in the player's data folder.
// Every Set is written through at once, so it survives the process being killed;
// Save() additionally makes it durable against power loss. A failed write is reported by
// the returned false and LastFault(), and logged once per cause.
//
// A damaged file is never read as an empty store: Open copies it aside first
// ("prefs-damaged-<local time>.sqlite", flushed) and then carries on with what still
// reads. When no copy can be made, the store keeps what it could read and refuses every
// write for that run.
#include <filesystem>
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
  static void Close();
  static const std::filesystem::path& Folder();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
  static bool Save();

  // Groups the writes made while it lives into one commit: either all of them reach the
  // file, or (a write failed, Commit failed or was never called) none does and the store
  // reads as before the batch. A batch opened inside another joins the outer one.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // False with an error logged when any write of the batch or the commit failed.
    bool Commit();

   private:
    bool Finish(bool commit);
    bool outermost_ = false;
    bool done_ = false;
  };

  // Why the last write failed; None once a write goes through again.
  enum class Fault { None, Full, ReadOnly, Refused };
  static Fault LastFault();
  static const std::string& LastFaultText();

  struct Entry {
    std::string key;
    std::string type;  // "int", "float", "string", or "lost" (recovered without its kind)
    std::string value;
  };
  // Every entry in key order (for dumps and tests).
  static std::vector<Entry> All();
};

}  // namespace engine
