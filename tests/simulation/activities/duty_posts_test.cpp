// The monk pool every activity draws on, the duty each monk gets at a post, what the
// rules say when nobody is free, and a post whose monk is gone.
#include <string>
#include <vector>

#include "frame/save/activity_data.h"
#include "simulation/activities/duty/duty_manager.h"
#include "tables/duty_template.h"
#include "tests/simulation/activities/monks_fixture.h"

namespace {

// Checks the duty rules on monks planted in the save's list, where a monk's number is his index
// and gaps are filled with placeholders that must never be counted or returned. The manager
// filters that list by state and kind, picks a duty row from a monk's attribute, and pays out a
// post by the row stored in it.
class DutyPosts : public MonksTest {
 protected:
  static DutyManager& Duty() { return DutyManager::instance(); }
};

TEST_F(DutyPosts, ThePoolCountsFreeRestingAndAllMonksByKindNeverThePlaceholder) {
  AddMonk(1);
  AddMonk(2).state = MonkData::kBusy;
  AddMonk(3).state = MonkData::kResting;
  AddMonk(12);  // a retainer; entries 4 to 11 are placeholders
  // Kind 0 takes in every monk, kinds 1 and 2 split them, and kinds nobody has give an empty
  // result. For kind 1 three monks exist but one is free.
  struct Case {
    int kind;
    std::vector<std::string> free;
    int all;
  } cases[] = {{0, {"1", "12"}, 4}, {1, {"1"}, 3}, {2, {"12"}, 1}, {3, {}, 0}, {-1, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Duty().GetFreeMonks(c.kind), c.free);
    EXPECT_EQ(Duty().GetFreeMonkNum(c.kind), static_cast<int>(c.free.size()));
    EXPECT_EQ(Duty().GetMonkNum(c.kind), c.all);
  }
  EXPECT_EQ(Duty().GetSleepMonks(), std::vector<std::string>{"3"});
  EXPECT_EQ(DutyManager::Monk(5), nullptr) << "a placeholder is nobody";
  EXPECT_EQ(DutyManager::Monk(99), nullptr);
  EXPECT_EQ(DutyManager::Monk("x1"), nullptr);
}

TEST_F(DutyPosts, NobodyFreeSaysWhetherSomeoneIsOnlyResting) {
  AddMonk(1).state = MonkData::kBusy;
  Duty().NoFreeMonk();
  EXPECT_EQ(LastToast(), Text("5015"));
  AddMonk(2).state = MonkData::kResting;
  Duty().NoFreeMonk();
  EXPECT_EQ(LastToast(), Text("5106")) << "someone rests, even with others busy";
}

TEST_F(DutyPosts, AMonkGetsTheFirstDutyWhoseBoundReachesHisAttribute) {
  // The bounds are 3, 6, 8 and 15, each belonging to its own level: 3 is level 1 and 4 is level 2.
  // Above 15 it stays at level 5, however high.
  struct Case {
    int attribute, level;
  } cases[] = {{0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {15, 4}, {16, 5}, {999, 5}};
  for (int post = 1; post <= 3; ++post)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(post) + " at " + std::to_string(c.attribute));
      MonkData monk;
      (post == 1 ? monk.att1 : post == 2 ? monk.att2 : monk.att3) = c.attribute;
      const DutyTemplate* row = DutyManager::DutyConfigFor(post, monk);
      ASSERT_NE(row, nullptr);
      // Each post has five rows in sequence, so post 2 at level 3 is row (2 - 1) * 5 + 3 = 8.
      EXPECT_EQ(row->key, std::to_string((post - 1) * 5 + c.level));
    }
  EXPECT_EQ(DutyManager::DutyConfigFor(4, MonkData{}), nullptr);
}

TEST_F(DutyPosts, APostWhoseMonkIsGoneStillPaysAndClears) {
  DutyData& hall = Save().Temple1Data();
  hall.IsHaveMonk = hall.IsDoing = hall.IsSuc = true;
  hall.MonkId = 7;  // no such monk in the list
  // Row 11 is (3 - 1) * 5 + 1, the first level of post 3, which is the post collected below.
  hall.configKey = "11";
  const std::string before = Coins();
  Duty().Collect(3, 1);
  EXPECT_EQ(std::stoll(Coins()) - std::stoll(before), 500);
  EXPECT_FALSE(hall.IsHaveMonk);
  EXPECT_EQ(Duty().Post(4), nullptr);
}

}  // namespace
