#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "tests/engine/temp_dir.h"

using engine::SkeletonJournal;
using engine::SkeletonRecord;

class SkeletonStarters : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "Skeletons");
    std::ofstream(dir_.path() / "Skeletons/monk.json") << R"({"animations": {"idle": 1.0, "walk": 0.8}})";
    engine::Resources::SetRoot(dir_.path());
    SkeletonJournal::Keep(true);
  }
  void TearDown() override {
    SkeletonJournal::Keep(false);
    engine::World::Clear();
  }

 private:
  TempDir dir_;
};

TEST_F(SkeletonStarters, InterfaceSkeletonIsShownRetimedAndRestarted) {
  engine::GameObject* panelFigure = engine::World::CreateObject("Head");
  auto* skeleton = panelFigure->AddComponent<engine::SkeletonGraphic>();
  skeleton->setSkeletonName("monk");
  skeleton->SetAnimation(1, "walk", true);
  panelFigure->SetActive(false);

  GameCommon::ShowGLUISkeleton(*panelFigure, "idle", false, 0, 0.5f);
  EXPECT_TRUE(panelFigure->activeSelf());
  EXPECT_FLOAT_EQ(skeleton->timeScale(), 0.5f);
  EXPECT_EQ(skeleton->setupPoseCount(), 1);
  EXPECT_EQ(skeleton->CurrentAnimation(1), "") << "every track is cleared first";
  EXPECT_EQ(skeleton->CurrentAnimation(0), "idle");
  // Asking for the animation already playing still restarts it from the set-up pose.
  GameCommon::ShowGLUISkeleton(*skeleton, "idle", false, 0, 0.5f);
  EXPECT_EQ(skeleton->setupPoseCount(), 2);
  EXPECT_EQ(SkeletonJournal::Records().back(), (SkeletonRecord{"Head", "monk", "idle", false, 0}));
}

TEST_F(SkeletonStarters, WorldSkeletonStaysHiddenAndAFigureWithoutOneIsLogged) {
  engine::GameObject* figure = engine::World::CreateObject("Visitor");
  auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
  skeleton->setSkeletonName("monk");
  skeleton->setTimeScale(2);
  figure->SetActive(false);
  GameCommon::ShowSkeletonAnimation(*figure, "walk", true);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FLOAT_EQ(skeleton->timeScale(), 2);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "walk");

  engine::SkeletonAnimation noData;
  GameCommon::ShowSkeletonAnimation(noData, "walk", true);  // no animation state: set-up pose only
  EXPECT_EQ(noData.setupPoseCount(), 1);

  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  GameCommon::ShowSkeletonAnimation(*engine::World::CreateObject("Bare"), "walk", true);
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, (std::vector<std::string>{"没有SkeletonAnimation组件"}));
}
