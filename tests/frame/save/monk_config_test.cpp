/*
 * Instantiates the figure of each monk id from 1 to 18 and checks that it has a skeleton able to
 * play the walk, then that the ids on either side, 0 and 19, give null.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/world.h"
#include "frame/save/monk_config.h"
#include "engine/register_engine_types.h"

TEST(MonkConfig, EveryMonkHasAFigureThatWalks) {
  engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/assets");
  engine::RegisterEngineTypes();
  ASSERT_EQ(MonkConfig::spines().size(), 18u);
  for (int id = 1; id <= 18; ++id) {
    const nlohmann::json* figure = MonkConfig::Get(id);
    ASSERT_NE(figure, nullptr) << "monk " << id;
    // Each figure is built for real, so a walk missing from its skeleton fails under its own id.
    engine::GameObject* made = engine::World::Instantiate(*figure);
    ASSERT_NE(made, nullptr) << "monk " << id;
    auto* skeleton = made->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->SetAnimation(0, "actor_walk", true)) << "monk " << id;
  }
  EXPECT_EQ(MonkConfig::Get(0), nullptr);
  EXPECT_EQ(MonkConfig::Get(19), nullptr);
  engine::World::Clear();
}
