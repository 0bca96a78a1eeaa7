#include "platform/ads/reward_video_type.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, kRewardVideoTypeCount> kNames = {
    "OUTNUM",      "FARMSPEED",      "DUTYBEGIN",        "DUTYEND",      "MONKWAKEUP",  "TASKDOUBLE",  "BEGEND",
    "MAINMONEY",   "MAINPEOPLE",     "FARMCLREACD",      "FARMEND",      "DUTYCLEARCD", "KITCHENADDSITE",
    "KITCHENCLREACD", "KITCHENEND",  "WORKBENCHCLREACD", "WORKBENCHEND", "BEGREDUCECD", "MONKALLREDUCECD"};

}  // namespace

std::string RewardVideoTypeName(ERewardVideoType type) {
  const int value = static_cast<int>(type);
  if (value < 1 || value > kRewardVideoTypeCount) return std::to_string(value);
  return std::string(kNames[static_cast<std::size_t>(value - 1)]);
}
