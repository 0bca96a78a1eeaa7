#include "frame/gate/sync_ad_param.h"

#include <fmt/format.h>

#include "engine/http.h"
#include "engine/time.h"
#include "frame/debug/debuger.h"
#include "frame/gate/game_services.h"
#include "frame/gate/startup_settings.h"
#include "platform/ads/ad_param.h"
#include "platform/ads/remote_ad_setting.h"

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
    Debuger::LogWarning("sync adparam: no status service configured");
    GameServices::Current().SetSyncAdParamFinish(true);
    co_return;
  }
  // Owned by the task, so it is disposed however the task ends.
  const auto request = engine::Http::Send(
      {.url = AdParamUrl(settings.statusServiceBase), .timeoutSeconds = settings.adParamTimeoutSeconds});
  Debuger::Log("sync adparam");
  co_await engine::WaitHttp{*request};

  const engine::HttpResult& result = request->result();
  if (result.kind == engine::HttpErrorKind::None) {
    const auto param = AdParam::FromJson(result.body);
    if (!param) {
      Debuger::LogError("ad param is not a JSON object: " + result.body);
      co_return;
    }
    Debuger::Log("ad param " + result.body);
    if (param->data.xiaXiangTime >= 0) RemoteAdSetting::XiaXiangTime = param->data.xiaXiangTime;
    if (param->data.yiWaiTime >= 0) RemoteAdSetting::YiWaiTime = param->data.yiWaiTime;
  }
  GameServices::Current().SetSyncAdParamFinish(true);
}
