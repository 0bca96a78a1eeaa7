// The facade's calls into the native platform: the once-per-install prompts and the
// banner, interstitial and SDK queries.
#include <string>

#include "engine/prefs.h"
#include "engine/time.h"
#include "frame/common/common.h"
#include "frame/localization/localization.h"
#include "platform/bridge/qz_native.h"

namespace {

// Shared by ShowBanner and GetAdsRealSize, so that the size query concerns the same kind of banner
// that was requested.
constexpr char kBannerSize = '5';

// Runs `ask` once per install, remembered under the preference `flag`.
template <class Ask>
bool OncePerInstall(const std::string& flag, Ask ask) {
  // Any non-zero stored value counts as already asked; false tells the caller that nothing was
  // asked this time.
  if (engine::Prefs::GetInt(flag, 0) != 0) return false;
  ask();
  // The flag is written only after the ask has returned, so an exception thrown by it leaves the
  // prompt due on the next call.
  engine::Prefs::SetInt(flag, 1);
  engine::Prefs::Save();
  return true;
}

}  // namespace

std::string Common::StorePageUrl() { return std::string("market://details?id=") + engine::Application::Identifier(); }

bool Common::ShowFirstTimeRate() {
  return OncePerInstall("first_rate_show",
                        [] { QZNative::Instance().FirstTimeRating("", Localization::Get("8167"), StorePageUrl()); });
}

bool Common::RegisterNotification() {
  return OncePerInstall("register_notification", [] { QZNative::Instance().RegisterNotification(); });
}

// Only the exact reply "1" counts as initialized; an empty or different reply reads as false.
bool Common::IsMaxSDKInitialized() { return QZNative::Instance().CallAction_Retstr(7050, "") == "1"; }

void Common::ShowBanner(AdsPosition adPos) {
  s_lastAdPos = adPos;
  QZNative::Instance().ShowBanner("", kBannerSize, -2, adPos == AdsPosition::Top ? -1 : -2);
}

engine::Vector2 Common::GetAdsRealSize() { return QZNative::Instance().GetBannerRealSize(kBannerSize); }

bool Common::IsAdsReallyVisible() { return QZNative::Instance().IsBannerReallyVisible(); }

void Common::ShowInterstitial() {
  // Nothing is queued while no interstitial is ready; the caller has to call again later.
  if (QZNative::Instance().IsInterstitialReady()) QZNative::Instance().ShowInterstitial(InterstitialLocation::Default);
}
