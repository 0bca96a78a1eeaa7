// The real game over a late-game record (every unlock step, every slot at its top level,
// all eighteen monks at work and a full street), left open on the map as a player leaves
// an idle game: its frames search no world, and what lies on the map stays bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/camera.h"
#include "engine/render/world_draw_list.h"
#include "engine/world.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/money_script.h"
#include "simulation/figures/object_pool.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tests/frame/boot/booted_game.h"

namespace {

size_t ObjectsBelow(const engine::GameObject& object) {
  size_t count = 1;
  for (const auto& child : object.children()) count += ObjectsBelow(*child);
  return count;
}

// What lies on the map at one moment.
struct Census {
  size_t objects = 0, figures = 0, walking = 0, coins = 0;
  int mostCoinsOfOneArea = 0;
};

class LateGame : public BootedGame {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start(LATE_GAME_RECORD));
    map = GlobalManager::instance().GameMap();
    ASSERT_NE(map, nullptr);
  }

  Census Count() const {
    Census census;
    for (const auto& root : engine::World::Roots()) {
      census.objects += ObjectsBelow(*root);
      for (const Customer* figure : root->GetComponentsInChildren<Customer>(true)) {
        ++census.figures;
        if (figure->gameObject().activeInHierarchy()) ++census.walking;
      }
    }
    std::map<int, int> ofArea;
    for (const auto& lying : map->MyEntrance->CurMoneyScripts)
      if (const MoneyScript* coin = lying.get()) {
        ++census.coins;
        census.mostCoinsOfOneArea = std::max(census.mostCoinsOfOneArea, ++ofArea[coin->MyAreaId]);
      }
    return census;
  }

  GameMap* map = nullptr;
};

TEST_F(LateGame, AFrameAndItsDrawListSearchNoWorld) {
  harness.Seconds(20);  // past the loading screen, the street filling
  const long before = engine::World::SearchCount();
  for (int frame = 0; frame < 600; ++frame) {
    harness.Frames(1);
    engine::CollectWorldDrawList();
  }
  EXPECT_EQ(engine::World::SearchCount(), before) << "searches in ten seconds of frames";
}

bool SameDrawing(const engine::WorldDrawItem& a, const engine::WorldDrawItem& b) {
  return a.kind == b.kind && a.object == b.object && a.sprite == b.sprite && a.text == b.text &&
         a.corners == b.corners && a.color == b.color && a.sortingOrder == b.sortingOrder && a.depth == b.depth &&
         a.pixelsPerUnit == b.pixelsPerUnit;
}

// The list a frame draws visits only what may show; over a camera swept across the map
// and past its edges, with the street walking and coins falling, it is always exactly
// what a walk of the whole world lists.
TEST_F(LateGame, TheDrawListOfASweptCameraIsWhatTheWholeWorldShows) {
  harness.Seconds(20);
  engine::Camera* camera = engine::Camera::MainCamera();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 home = camera->transform().position();
  // A view's width and height each way.
  const float across = 2 * camera->orthographicSize() * camera->aspect();
  const float up = 2 * camera->orthographicSize();
  size_t drawn = 0;
  for (int frame = 0; frame < 600; ++frame) {
    harness.Frames(1);
    camera->transform().setPosition(
        home + engine::Vector3{across * std::sin(frame * 0.021f), up * std::sin(frame * 0.013f), 0});
    const auto culled = engine::CollectWorldDrawList(*camera);
    const auto walked = engine::CollectWorldDrawListByWalkingTheWorld(*camera);
    drawn += walked.size();
    const auto [atCulled, atWalked] = std::mismatch(culled.begin(), culled.end(), walked.begin(), walked.end(), SameDrawing);
    if (atCulled != culled.end() || atWalked != walked.end()) {
      ADD_FAILURE() << "frame " << frame << ": " << culled.size() << " drawings listed, " << walked.size()
                    << " shown; the first apart at " << (atCulled - culled.begin()) << ", of "
                    << (atWalked != walked.end() ? atWalked->object->Path() : atCulled->object->Path());
      return;
    }
  }
  EXPECT_GT(drawn, 600u * 30) << "the sweep passed over the map";
}

// Left open for a long time: the street's figures are made for what walks at once (and a
// few kept idle) and reused, coins nobody collects gather into a few of each area, and the
// world keeps its size. Long steps, so that the minutes run fast.
TEST_F(LateGame, LeftOpenTheMapKeepsItsSize) {
  harness.SetStep(0.2f);
  harness.Seconds(5 * 60);
  const Census early = Count();
  size_t mostWalking = early.walking;
  for (int minute = 5; minute < 20; ++minute) {
    harness.Seconds(60);
    mostWalking = std::max(mostWalking, Count().walking);
  }
  const Census late = Count();
  EXPECT_LE(late.figures, mostWalking + ObjectPool::kMostIdle)
      << "figures made for at most " << mostWalking << " at once";
  EXPECT_GT(late.coins, 0u) << "nobody collects";
  EXPECT_LE(late.mostCoinsOfOneArea, Entrance::kMostCoinsOfOneArea);
  EXPECT_LE(late.objects, early.objects + early.objects / 10)
      << "objects after 5 minutes " << early.objects << ", after 20 " << late.objects;
}

}  // namespace
