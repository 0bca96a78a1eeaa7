#include "platform/bridge/qz_glimmer_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(QZGlimmerHelper, ParsePositionStringDropsTheOuterCharacters) {
  const std::vector<std::pair<std::string, engine::Vector2>> cases = {
      {"(320,50)", {320, 50}}, {"320,50", {20, 5}}, {"(5)", {0, 0}}, {",5)", {0, 0}},
      {"(a,b)", {0, 0}},       {"(1.5,2)", {1.5f, 2}}, {"", {0, 0}}, {"(7,", {7, 0}}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(QZGlimmerHelper::ParsePositionString(text), expected) << text;
}

}  // namespace
