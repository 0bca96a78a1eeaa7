#pragma once
// The publisher analytics client, first version: it keeps the application id and key
// given at start-up, once per process. Event batching, signing, sessions and the offline
// queue come with the analytics client itself.
#include <string>

class FendrakeHelper {
 public:
  // A second call does nothing.
  static void Init(const std::string& appId, const std::string& appKey);
  // The app start counts as a resume of the analytics session.
  static void TriggerAppStartEvent();

  static bool IsInitialised() { return s_initialised; }
  static const std::string& AppId() { return s_appId; }

 private:
  static inline bool s_initialised = false;
  static inline std::string s_appId;
  static inline std::string s_appKey;
};
