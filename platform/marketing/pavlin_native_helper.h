#pragma once
// The game's calls to the marketing platform: ad-scene reports of the rewarded-video
// offers, the claimed-task report, the age-rating tip, account data clearing, and the
// two document pages, which open through the native bridge. All fire-and-forget.
#include <string>

class PavlinNativeHelper {
 public:
  static constexpr const char* kHelperClass = "com.ostrel.pavlin.PavlinHelper";
  static constexpr int ACTION_VOID_PAVLIN_PRIVATE_POLICY = 9001;
  static constexpr int ACTION_VOID_PAVLIN_USER_AGREEMENT = 9002;

  // An offer was shown / its video button was tapped.
  static void ReportAdSceneShow(const std::string& sceneId);
  static void ReportAdSceneClick(const std::string& sceneId);
  static void ReportGameTask();
  static void ShowAgeTip();
  static void HideAgeTip();
  static void UserLogout();
  static void JumpToPrivacyPolicy();
  static void JumpToUserAgreement();

  // The argument of the two ad-scene reports: {"scene":"<id>"}.
  static std::string SceneText(const std::string& sceneId);
};
