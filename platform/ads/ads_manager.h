#pragma once
// The ads manager, first version: Init takes now as the time of the last interstitial.
// Its handlers on the bridge's ad events come with the ads manager itself.
#include <chrono>

class AdsManager {
 public:
  static void Init();

  static bool IsInitialised() { return s_initialised; }
  static std::chrono::system_clock::time_point LastInterstitialTime() { return s_lastInterstitialTime; }

 private:
  static inline bool s_initialised = false;
  static inline std::chrono::system_clock::time_point s_lastInterstitialTime{};
};
