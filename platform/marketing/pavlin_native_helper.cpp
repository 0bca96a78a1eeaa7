/*
 * Sends marketing events along two routes: reports, the age tip and logout go through Call to
 * whichever library is installed at that moment, while the two document pages go to the native
 * bridge as void actions with an empty parameter. No state is kept between calls.
 */
#include "platform/marketing/pavlin_native_helper.h"

#include <vector>

#include "platform/analytics/json_quote.h"
#include "platform/bridge/qz_native.h"
#include "platform/marketing/marketing_library.h"

namespace {

void Call(const char* method, std::vector<std::string> arguments = {}) {
  MarketingPlatform::Library().CallStatic(PavlinNativeHelper::kHelperClass, method, arguments);
}

}  // namespace

std::string PavlinNativeHelper::SceneText(const std::string& sceneId) {
  return "{\"scene\":" + JsonQuoted(sceneId) + "}";
}

void PavlinNativeHelper::ReportAdSceneShow(const std::string& sceneId) { Call("reportAdSceneShow", {SceneText(sceneId)}); }
// The method name sent differs from this function's: look for reportAdRewardClick in a log or a
// recorded call.
void PavlinNativeHelper::ReportAdSceneClick(const std::string& sceneId) {
  Call("reportAdRewardClick", {SceneText(sceneId)});
}
void PavlinNativeHelper::ReportGameTask() { Call("wGameMatchEvent"); }
void PavlinNativeHelper::ShowAgeTip() { Call("showAgeTip"); }
void PavlinNativeHelper::HideAgeTip() { Call("hideAgeTip"); }
void PavlinNativeHelper::UserLogout() { Call("clearData"); }

void PavlinNativeHelper::JumpToPrivacyPolicy() {
  QZNative::Instance().CallAction_Void(ACTION_VOID_PAVLIN_PRIVATE_POLICY, "");
}

void PavlinNativeHelper::JumpToUserAgreement() {
  QZNative::Instance().CallAction_Void(ACTION_VOID_PAVLIN_USER_AGREEMENT, "");
}
