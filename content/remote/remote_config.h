#pragma once
// Configuration values by key: a value another writer stored in the preferences under
// "rmtcfg_<key>" wins over the default that "store/remoteconfig.plist" in the install's
// read-only data folder gives (an array of dictionaries with "ConfigId" and
// "DefaultValue"). The defaults are read once per process, at the first lookup.
#include <optional>
#include <string>
#include <unordered_map>

class RemoteConfig {
 public:
  static inline const std::string localConfigFile = "store/remoteconfig.plist";
  static inline const std::string prefPrefix = "rmtcfg_";
  static inline const std::string remoteConfigInitKey = "rmtcfg_inited";

  static bool IsInited();
  // A missing or malformed file leaves the defaults read before the fault, logged.
  static void ReadLocalConfigInfo();
  static std::optional<std::string> GetRemoteConfigValue(const std::string& key);
  // 0 when there is no value or it is not a number of the type (logged).
  static int GetRemoteConfigIntValue(const std::string& key);
  static float GetRemoteConfigFloatValue(const std::string& key);

  // The defaults are read again at the next lookup (tests, a new game in one process).
  static void Forget();

 private:
  static inline std::optional<std::unordered_map<std::string, std::string>> defaultValueDict;
};
