#pragma once
// The rate-the-app popup: on the channels that allow it, while the native library says it
// may show, it invites the player to rate the game in the store for 999 coins. Coming
// back at least 5 s after leaving for the store pays the coins once for good; a quicker
// return asks the player to finish the review first. Nothing creates it; it works
// wherever a template places it.
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/task.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class FiveStarRate : public engine::Component {
 public:
  struct RewardModel {
    bool ifButtShow = false;
    int buttCloseCountdown = 0;
  };

  static constexpr int RewardNum = 999;
  static inline const std::string RATE_KEY = "Is_Reviewed_Store";
  static inline const std::string RATE_TIME_KEY = "FiveStartRewardTime";
  static constexpr int REWARD_TIME = 5;
  static constexpr int kRateQueryAction = 148;
  static inline const std::string kStorePage = "market://details?id=com.morvel.brivanta";
  // The player dismissed the popup in this process.
  static inline bool HasClose = false;

  bool IsShowRate();
  void OnFinishRate();
  void OnWillEnterForeground();
  void OnEnterBackground();
  bool IsClick() const { return isClick_; }
  const std::optional<RewardModel>& data() const { return data_; }

  void Configure(const engine::Params& params) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Task Appear();
  void OnOpen();
  void OnClose();

  engine::Handle<engine::Button> open_;
  engine::Handle<engine::Button> close_;
  engine::Handle<engine::Text> jiangliNum_;
  engine::Handle<engine::GameObject> goldImg_;
  std::optional<RewardModel> data_;
  bool isClick_ = false;
  engine::Vector3 shownScale_{1, 1, 1};
};
