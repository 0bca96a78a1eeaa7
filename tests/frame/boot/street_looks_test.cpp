// The street's passers-by in the real game: two walking out one after the other never
// look the same, whether the street has only its first kinds or every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton_animation.h"
#include "engine/world.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/marketing.h"
#include "tests/frame/boot/booted_game.h"

namespace {

struct Street {
  const char* name;
  int star;
  std::vector<std::string> kinds;  // the record's met kinds; empty keeps the late game's
};

class StreetLooks : public BootedGame, public testing::WithParamInterface<Street> {
 protected:
  void SetUp() override {
    nlohmann::json record = nlohmann::json::parse(std::ifstream(LATE_GAME_RECORD));
    record["star"] = GetParam().star;
    if (!GetParam().kinds.empty()) record["unlockCustomers"] = GetParam().kinds;
    const auto file = data.path() / "street.json";
    std::ofstream(file) << record.dump(1);
    ASSERT_NO_FATAL_FAILURE(Start(file));
  }
};

// A figure's look: its kind and the drawing it wears.
using Look = std::pair<std::string, std::string>;

Look LookOf(const Customer& figure) {
  const engine::SkeletonAnimation* front = figure.animator_.get();
  return {figure.Id, front ? front->skeletonName() : ""};
}

TEST_P(StreetLooks, TwoPassersByOneAfterTheOtherNeverLookTheSame) {
  engine::GameObject* street = engine::World::Find("Game/GameMap/Street");
  ASSERT_NE(street, nullptr);
  const Marketing* lane = street->GetComponent<Marketing>();
  ASSERT_NE(lane, nullptr);
  // In the order they step out: each frame, the figures on the list that were not on it
  // the frame before (a figure back from the pool comes out as a new passer-by).
  std::vector<Look> outings;
  std::vector<const Customer*> before;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    harness.Frames(1);
    std::vector<const Customer*> now;
    for (const auto& handle : lane->customerList_)
      if (const Customer* figure = handle.get()) now.push_back(figure);
    for (const Customer* figure : now)
      if (std::find(before.begin(), before.end(), figure) == before.end()) outings.push_back(LookOf(*figure));
    before = std::move(now);
  }
  ASSERT_GE(outings.size(), 20u) << "a minute's passers-by";
  std::set<std::string> kinds;
  for (size_t i = 0; i < outings.size(); ++i) {
    kinds.insert(outings[i].first);
    if (i == 0) continue;
    EXPECT_NE(outings[i], outings[i - 1]) << "passers-by " << i - 1 << " and " << i << " both kind " << outings[i].first
                                          << " in " << outings[i].second;
  }
  EXPECT_GE(kinds.size(), GetParam().kinds.empty() ? 3u : 1u) << "the kinds the street has walk it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StreetLooks,
                         testing::Values(Street{"FirstKinds", 0, {"1"}}, Street{"EveryKind", 4800, {}}),
                         [](const testing::TestParamInfo<Street>& param) { return std::string(param.param.name); });

}  // namespace
