#pragma once
// The marketing platform's ad-scene ids of the rewarded-video offers, one table of 19
// texts (reward types 1 to 19) per app package identifier, read from the resource
// "Settings/AdSettings" on first use:
//   {"sceneIds": {"com.morvel.brivanta": {"OUTNUM": "…", "DUTYBEGIN": "…", …}}}
// A type the table leaves out has the empty id. Tests and hosts may configure others.
#include <array>
#include <map>
#include <string>

#include "platform/ads/reward_video_type.h"

struct AdSettings {
  using SceneIdTable = std::array<std::string, kRewardVideoTypeCount>;  // [type - 1]
  std::map<std::string, SceneIdTable> sceneIdsByPackage;

  static const AdSettings& Current();
  static void Configure(AdSettings settings);
  static AdSettings FromResources();
};
