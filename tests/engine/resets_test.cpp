#include "engine/resets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Resets, RunInTheOrderFirstAddedAndANameAddedAgainKeepsItsPlace) {
  std::vector<std::string> ran;
  engine::Resets::Add("test first", [&] { ran.push_back("first"); });
  engine::Resets::Add("test second", [&] { ran.push_back("second"); });
  engine::Resets::Add("test first", [&] {
    ran.push_back("first again");
    // A reset that makes what registers a reset of its own: that one runs in this pass too.
    engine::Resets::Add("test late", [&] { ran.push_back("late"); });
  });
  engine::Resets::RunAll();
  EXPECT_EQ(ran, (std::vector<std::string>{"first again", "second", "late"}));
  for (const char* name : {"test first", "test second", "test late"}) engine::Resets::Add(name, nullptr);
}

}  // namespace
