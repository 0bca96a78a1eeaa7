#pragma once
// The badge for the reward of the identity check the native library offers. Placed in a
// scene it shrinks away and removes itself at its first frame, so it never shows; what
// it would do is kept for a screen that calls it.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class RealNameAuthentication : public engine::Component {
 public:
  static constexpr int RewardNum = 500;
  static inline const std::string IsGetRewardKey = "IsGetReward";
  static inline const std::string IsAuthenticationSuccessKey = "IsAuthenticationSuccess";
  static inline const std::string AuthenticationSuccessDateKey = "AuthenticationSuccessDate";
  static constexpr int kOpenCheckAction = 8001;

  bool IsAuthentication = false;

  bool IsShow() const { return false; }
  void DoAuthenticationSuccess(bool isclick);
  void UserCloseSDKUI();
  void AuthenticationSuccess();
  void GetReward();
  void PingPong(float direct);
  void OnTap();

  engine::GameObject* tips() const { return tips_.get(); }
  engine::GameObject* getReward() const { return getReward_.get(); }

  void Configure(const engine::Params& params) override;
  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::Button> button_;
  engine::Handle<engine::Text> rewardText_;
  engine::Handle<engine::GameObject> getReward_;
  engine::Handle<engine::GameObject> tips_;
  engine::Vector3 localScale_{1, 1, 1};
};
