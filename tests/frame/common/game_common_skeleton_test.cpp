/*
 * Drives the GameCommon helpers that start skeleton animations and change a figure's face. The
 * fixture writes small JSON skeletons into a temporary folder and makes that the resource root;
 * the tests then name a skeleton on a component, call a helper and read back tracks, time scale,
 * set-up pose count and attachments. The resource root, journal, world, random source and log
 * subscribers are shared state, so tests seed the draws they compare and remove their own
 * subscriptions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "tests/engine/temp_dir.h"

using engine::SkeletonJournal;
using engine::SkeletonRecord;

// Offers three skeletons: monk has animations but no body, masked has a robe and a face, and
// faceless has the same body with a robe alone. The files are written before the resource root is
// pointed at them.
class SkeletonStarters : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "Skeletons");
    std::ofstream(dir_.path() / "Skeletons/monk.json") << R"({"animations": {"idle": 1.0, "walk": 0.8}})";
    // A drawn figure with a face that has the six expressions, and a 0th and 7th that no
    // draw may pick; and one drawn without a face.
    std::filesystem::create_directories(dir_.path() / "Bodies");
    std::filesystem::create_directories(dir_.path() / "Parts");
    // The front view lists two slots. The skeleton files say which parts fill them, so masked and
    // faceless can share this body.
    std::ofstream(dir_.path() / "Bodies/masked.json")
        << R"({"bones": [{"name": "root"}], "views": {"front": ["robe", "biaoqing"]}, "animations": {}})";
    nlohmann::json faces = nlohmann::json::object();
    // Makes attachments biaoqing0 to biaoqing7, each with its own sprite, so a draw outside 1 to 6
    // would find a real face and show up in the test.
    for (int n = 0; n <= 7; ++n) faces["biaoqing" + std::to_string(n)] = {{"sprite", "Parts/face" + std::to_string(n)}};
    // Writes a file for each sprite named in this set-up, including the plain face that the
    // biaoqing part starts from.
    for (const std::string part : {"robe", "face", "face0", "face1", "face2", "face3", "face4", "face5", "face6", "face7"})
      std::ofstream(dir_.path() / ("Parts/" + part + ".json")) << R"({"size": [8, 8]})";
    const nlohmann::json robe = {{"bone", "root"}, {"sprite", "Parts/robe"}};
    std::ofstream(dir_.path() / "Skeletons/masked.json")
        << nlohmann::json{{"animations", nlohmann::json::object()}, {"body", "Bodies/masked"},
                          {"parts", {{"robe", robe}, {"biaoqing", {{"bone", "root"}, {"sprite", "Parts/face"}, {"attachments", faces}}}}}}
               .dump();
    std::ofstream(dir_.path() / "Skeletons/faceless.json")
        << nlohmann::json{{"animations", nlohmann::json::object()}, {"body", "Bodies/masked"}, {"parts", {{"robe", robe}}}}.dump();
    engine::Resources::SetRoot(dir_.path());
    SkeletonJournal::Keep(true);
  }
  void TearDown() override {
    // The journal and the world outlive the fixture, so both are reset here for the next test.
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
  // A second track is left running so that the test can see it being cleared.
  skeleton->SetAnimation(1, "walk", true);
  // Hidden on purpose: the interface variant has to switch the object on by itself.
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
  // The newest journal entry holds object, skeleton, animation, loop flag and track, as passed in
  // the last call.
  EXPECT_EQ(SkeletonJournal::Records().back(), (SkeletonRecord{"Head", "monk", "idle", false, 0}));
}

TEST_F(SkeletonStarters, WorldSkeletonStaysHiddenAndAFigureWithoutOneIsLogged) {
  engine::GameObject* figure = engine::World::CreateObject("Visitor");
  auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
  skeleton->setSkeletonName("monk");
  // Time scale 2 and the hidden object must both come through untouched; this is where the world
  // variant differs from the interface one.
  skeleton->setTimeScale(2);
  figure->SetActive(false);
  GameCommon::ShowSkeletonAnimation(*figure, "walk", true);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FLOAT_EQ(skeleton->timeScale(), 2);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "walk");

  // No skeleton name is set, so there is nothing to animate.
  engine::SkeletonAnimation noData;
  GameCommon::ShowSkeletonAnimation(noData, "walk", true);  // no animation state: set-up pose only
  EXPECT_EQ(noData.setupPoseCount(), 1);

  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  // The object has no skeleton component, which must end in one logged error and not a crash.
  GameCommon::ShowSkeletonAnimation(*engine::World::CreateObject("Bare"), "walk", true);
  // The subscriber writes to a local vector, so it must be gone before the test returns.
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, (std::vector<std::string>{"没有SkeletonAnimation组件"}));
}

TEST_F(SkeletonStarters, AFigureWithAFacePutsOnOneOfItsSixExpressionsAtRandom) {
  auto* skeleton = engine::World::CreateObject("Visitor")->AddComponent<engine::SkeletonAnimation>();
  skeleton->setSkeletonName("masked");
  engine::Random::Seed(11);
  std::vector<std::string> worn;
  // With six equally likely faces, the chance of missing a given one in 300 draws is (5/6)^300,
  // practically nil, and the seed makes the outcome repeatable.
  for (int draw = 0; draw < 300; ++draw) {
    GameCommon::ChangeCustomBiaoqing(*skeleton);
    // A draw that left the figure without a face would put "none" into the set and fail the
    // comparison.
    worn.push_back(skeleton->Attachment("biaoqing").value_or("none"));
  }
  EXPECT_EQ(std::set<std::string>(worn.begin(), worn.end()),
            (std::set<std::string>{"biaoqing1", "biaoqing2", "biaoqing3", "biaoqing4", "biaoqing5", "biaoqing6"}));
  // The game's own random source: the same seed draws the same faces again.
  engine::Random::Seed(11);
  GameCommon::ChangeCustomBiaoqing(*skeleton);
  EXPECT_EQ(skeleton->Attachment("biaoqing"), worn.front());
}

TEST_F(SkeletonStarters, AFigureWithoutAFaceIsLeftAlone) {
  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  // The robe column is what the figure should still wear afterwards: faceless keeps its robe,
  // while monk and the unnamed skeleton have no parts to wear.
  struct Case {
    const char* skeleton;
    std::optional<std::string> robe;
  } cases[] = {{"faceless", "robe"}, {"monk", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    auto* skeleton = engine::World::CreateObject(std::string("Figure ") + c.skeleton)->AddComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonName(c.skeleton);
    GameCommon::ChangeCustomBiaoqing(*skeleton);
    EXPECT_EQ(skeleton->Attachment("biaoqing"), std::nullopt) << c.skeleton;
    EXPECT_EQ(skeleton->Attachment("robe"), c.robe) << c.skeleton;
  }
  engine::Log::Unsubscribe(id);
  // A missing face is an ordinary case, so not even an error line may appear.
  EXPECT_EQ(errors, std::vector<std::string>{});
}
