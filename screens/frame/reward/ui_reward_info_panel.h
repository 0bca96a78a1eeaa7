#pragma once
// The reward popup: the items a finished activity or a claimed task yields, paid into the
// bag when the player claims them, once, or two or three times after a rewarded video.
// One popup is shown at a time. A reward that arrives while one is open (shown, or hidden
// while the tutorial holds the screen) waits in a queue and opens when a claim closes the
// popup before it, so that every reward is shown and paid exactly once.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frame/currency/item_source_type.h"
#include "frame/save/item_data.h"
#include "platform/ads/reward_video_type.h"
#include "screens/frame/panel.h"

// The harvest or product a farm or studio reward comes from, named in the report of its claim.
struct FarmHarvestReport {
  int fieldId = 0, fieldLevel = 0, monkId = 0;
  std::string itemId;
};
struct StudioProductReport {
  int benchId = 0, monkId = 0;
};

class UIRewardInfoPanelData : public PanelData {
 public:
  std::vector<ItemData> itemDatas;
  bool isShowAdBtn = false;
  int multipleFromAD = 2;
  GetItemSourceType sourceType = GetItemSourceType::other;
  // Kept with the reward itself, since a reward may wait behind another popup.
  FarmHarvestReport farmHarvest;
  StudioProductReport studioProduct;
};

class UIRewardInfoPanel : public PanelOf<UIRewardInfoPanelData> {
 public:
  // The video kind of the double or triple claim for a source.
  static ERewardVideoType VideoKind(GetItemSourceType source);
  // Rewards waiting for the popup, oldest first.
  static const std::deque<std::shared_ptr<UIRewardInfoPanelData>>& Waiting() { return waiting_; }
  static void ForgetWaiting() { waiting_.clear(); }

  void Claim(int multiple);

 protected:
  void AcceptData(std::shared_ptr<PanelData> data) override;
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void FillRows();
  void WatchVideo(ERewardVideoType kind, int multiple);
  void Report(int multiple);

  // The data this instance shows; any other data handed to an opening waits.
  std::shared_ptr<PanelData> shown_;
  bool claimed_ = false;
  static inline std::deque<std::shared_ptr<UIRewardInfoPanelData>> waiting_;
};
