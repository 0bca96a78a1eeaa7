#include "platform/analytics/fendrake_helper.h"

void FendrakeHelper::Init(const std::string& appId, const std::string& appKey) {
  if (s_initialised) return;
  s_initialised = true;
  s_appId = appId;
  s_appKey = appKey;
}

void FendrakeHelper::TriggerAppStartEvent() {}
