#include "frame/gate/sync_ad_param.h"

#include <fmt/format.h>

#include "engine/http.h"
#include "engine/log_excerpt.h"
#include "engine/time.h"
#include "frame/debug/debuger.h"
#include "frame/gate/game_services.h"
#include "frame/gate/startup_settings.h"
#include "platform/ads/ad_param.h"
#include "platform/ads/remote_ad_setting.h"

namespace {

// A delay the ad buttons can live with: a whole number of seconds, up to an hour.
bool SaneDelay(int seconds) { return seconds >= 0 && seconds <= kLongestAdDelaySeconds; }

}  // namespace

std::string AdParamUrl(const std::string& statusServiceBase) {
  return fmt::format("{}{}?channel=GOOGLE_PLAY&appId={}&appVersion={}", statusServiceBase, kAdParamPath,
                     engine::Application::Identifier(), engine::Application::Version());
}

engine::Task SyncAdParam() {
  GameServices::Current().SetSyncAdParamFinish(false);
  const StartupSettings& settings = StartupSettings::Current();
  if (settings.statusServiceBase.empty()) {
    // No status service configured (desktop and test builds): the delays keep their
    // values, as after a network error.
    Debuger::Log("sync adparam: no status service configured");
    GameServices::Current().SetSyncAdParamFinish(true);
    co_return;
  }
  if (!engine::IsPrivateServiceAddress(settings.statusServiceBase)) {
    Debuger::LogError("sync adparam: the status service address " + settings.statusServiceBase +
                      " is not https; no request is sent");
    GameServices::Current().SetSyncAdParamFinish(true);
    co_return;
  }
  // Owned by the task, so it is disposed however the task ends.
  const auto request = engine::Http::Send(
      {.url = AdParamUrl(settings.statusServiceBase),
       .timeoutSeconds = settings.adParamTimeoutSeconds,
       .maxBodyBytes = kAdParamMaxBodyBytes});
  Debuger::Log("sync adparam");
  co_await engine::WaitHttp{*request};

  const engine::HttpResult& result = request->result();
  if (result.kind == engine::HttpErrorKind::None) {
    const auto param = AdParam::FromJson(result.body);
    if (!param) {
      Debuger::LogError("ad param is not a JSON object: " + engine::LogExcerpt(result.body));
      co_return;
    }
    Debuger::Log("ad param " + engine::LogExcerpt(result.body));
    if (SaneDelay(param->data.xiaXiangTime)) RemoteAdSetting::XiaXiangTime = param->data.xiaXiangTime;
    if (SaneDelay(param->data.yiWaiTime)) RemoteAdSetting::YiWaiTime = param->data.yiWaiTime;
  }
  GameServices::Current().SetSyncAdParamFinish(true);
}
