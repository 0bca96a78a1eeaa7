// The story spots of the shipped temple scene over the story table: which story stands
// where as stars come and stories are told, and the figure a shown spot holds.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/skeleton_animation.h"
#include "frame/currency/coin_manager.h"
#include "simulation/activities/story/plot_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

// Checks which story the manager puts at each spot of the shipped scene, by changing the stars and
// the spots' story lists in the save. A change written straight to the save shows at the spots
// after CheckPlot, while AddStar and Complete bring the spots up to date themselves. CurPosKey
// then names the story standing at a spot, and CheckPlotByData gives the choice for a list passed
// to it. A predecessor of "0" means the story waits for none.
PlotData Story(const char* key, const char* pre, int needStar, bool told = false) {
  PlotData story;
  story.key = key;
  story.pre = pre;
  story.needStar = needStar;
  story.isComplete = told;
  return story;
}

class Stories : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    CopyShippedScene();
    ASSERT_TRUE(engine::World::LoadSceneNow("GameScene"));
    harness.Frames(2);
    // One star short of the first story's five, so every spot starts out empty.
    Save().MyUserData().star = 4;
    PlotManager::instance().CheckPlot();
    map = GlobalManager::instance().GameMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->PlotPositions.size(), 10u);
  }
  // Spots count from 1, the list from 0, so n has to lie between 1 and 10.
  engine::GameObject& Spot(int n) const { return *map->PlotPositions[static_cast<size_t>(n - 1)].get(); }
  static PlotManager& Plots() { return PlotManager::instance(); }

  GameMap* map = nullptr;
};

TEST_F(Stories, TheFirstStoryComesWithTheFifthStar) {
  for (int spot = 1; spot <= 10; ++spot) EXPECT_FALSE(Spot(spot).activeSelf()) << "spot " << spot << " at 4 stars";
  CoinManager::instance().AddStar(1, GetItemSourceType::other, false);
  EXPECT_EQ(Plots().CurPosKey(1), "1");
  ASSERT_TRUE(Spot(1).activeSelf());
  EXPECT_EQ(Spot(1).layer(), 20) << "taps reach the spot's own collider";
  engine::GameObject* holder = Spot(1).Find("Model");
  ASSERT_EQ(holder->children().size(), 1u);
  engine::GameObject& figure = *holder->children().front();
  EXPECT_EQ(figure.name(), "role_monk1");
  EXPECT_EQ(figure.transform().localPosition(), engine::Vector3::Zero());
  // A collider of the figure's own would stand in the way of taps meant for the spot, so it must
  // be off.
  if (auto* own = figure.GetComponent<engine::BoxCollider>()) {
    EXPECT_FALSE(own->enabled());
  }
  auto* visitor = figure.GetComponent<Customer>();
  ASSERT_NE(visitor, nullptr);
  EXPECT_FALSE(visitor->animator_back_->gameObject().activeSelf());
  EXPECT_EQ(visitor->animator_->CurrentAnimation(0), "actor_idle");
}

TEST_F(Stories, EveryRecomputationStandsOneFigureAtASpot) {
  Save().MyUserData().star = 5;
  // A second call that only added a figure would leave two under the holder.
  Plots().CheckPlot();
  Plots().CheckPlot();
  harness.Frames(1);
  EXPECT_EQ(Spot(1).Find("Model")->children().size(), 1u);
}

TEST_F(Stories, TheStoryOfASpotIsTheFirstThatIsReady) {
  Save().MyUserData().star = 50;
  // Puts a told "900" at another spot, so a list under test can wait for a story it doesn't hold
  // itself.
  Plots().PlotDatas_pos(3) = {Story("900", "0", 0, true)};
  const struct {
    std::vector<PlotData> list;
    const char* standing;
  } cases[] = {
      {{Story("901", "0", 10), Story("902", "0", 20)}, "901"},
      {{Story("901", "0", 10, true), Story("902", "0", 20)}, "902"},
      {{Story("901", "0", 60), Story("902", "0", 20)}, "902"},    // a later story passes one waiting for stars
      {{Story("901", "950", 10), Story("902", "0", 20)}, "902"},  // or for its predecessor
      {{Story("901", "900", 10)}, "901"},                          // told at another spot
      {{Story("901", "0", 51)}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Plots().CheckPlotByData(c.list), c.standing) << c.standing;
}

TEST_F(Stories, TellingAStoryMarksItInEveryListAndMovesTheSpotOn) {
  Save().MyUserData().star = 5;
  // "1" stands in two lists, "2" waits for it in the same list, and "3" waits for "2" from another
  // spot.
  Plots().PlotDatas_pos(1) = {Story("1", "0", 5), Story("2", "1", 5)};
  Plots().PlotDatas_pos(6) = {Story("1", "0", 5)};
  Plots().PlotDatas_pos(2) = {Story("3", "2", 5)};
  Plots().CheckPlot();
  EXPECT_EQ(Plots().CurPosKey(1), "1");
  EXPECT_FALSE(Plots().IsComplete("1"));

  Plots().Complete("1");
  EXPECT_TRUE(Plots().PlotDatas_pos(1)[0].isComplete);
  EXPECT_TRUE(Plots().PlotDatas_pos(6)[0].isComplete) << "a key in two lists is told in both";
  EXPECT_EQ(Plots().CurPosKey(1), "2");
  // Spot 6 had only "1", so it has nothing left to show.
  EXPECT_FALSE(Spot(6).activeSelf());
  EXPECT_EQ(Plots().CurPosKey(2), "") << "its predecessor is not told yet";

  Plots().Complete("2");
  EXPECT_FALSE(Spot(1).activeSelf()) << "the spot's last story told";
  EXPECT_EQ(Plots().CurPosKey(2), "3") << "told at another spot";
}

TEST_F(Stories, AnEmptiedListIsBuiltAgainFromTheTable) {
  // An empty list counts as not built yet, so the next read fills it from the table.
  Save().MyUserData().plotDatas_pos1 = std::vector<PlotData>{};
  const std::vector<PlotData>& list = Plots().PlotDatas_pos(1);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front().key, "1");
  EXPECT_EQ(list.front().pre, "0");
  EXPECT_EQ(list.front().needStar, 5);
}

}  // namespace
