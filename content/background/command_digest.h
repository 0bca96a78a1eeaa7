#pragma once
// The keyed digest a background task keeps beside its command. The task file lies in the
// writable data folder, where anything may change it, so a command read back is handed
// over only when its digest, made under a random key of this install (kept in the
// preferences), still matches the task it belongs to.
#include <string>

class CommandDigest {
 public:
  // HMAC-SHA256 of the task's archive address and command, each field with its length in
  // front, as 64 lower-case hex digits. Only this install checks it: a task file written
  // by a build that joined the fields by line breaks has its command refused.
  static std::string Of(const std::string& url, const std::string& fileName, const std::string& command);
  static bool Matches(const std::string& url, const std::string& fileName, const std::string& command,
                      const std::string& digest);
  static inline const std::string kKeyPreference = "BackgroundRes_CommandKey";
};
