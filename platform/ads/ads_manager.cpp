#include "platform/ads/ads_manager.h"

#include "engine/clock.h"

void AdsManager::Init() {
  s_initialised = true;
  s_lastInterstitialTime = engine::WallClock::UtcNow();
}
