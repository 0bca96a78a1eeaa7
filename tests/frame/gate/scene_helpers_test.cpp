/*
 * Checks two small scene components against a real scene load from the fixtures folder. WaitMgr
 * has to load the game scene when the privacy dialog event is raised and leave no handler behind;
 * DontDestroyObj has to carry its object over a load that removes ordinary ones.
 */
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frame/gate/dont_destroy_obj.h"
#include "frame/gate/wait_mgr.h"
#include "frame/register_types.h"
#include "platform/bridge/qz_native.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/recording_services.h"

namespace {

class SceneHelpersTest : public testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    RegisterFrameTypes();
    // The game scene as the frame sees it: the map is the game's, above the frame.
    engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/tests/frame/gate/fixtures");
    RecordingServices::Install();
  }
  void TearDown() override {
    FreshGame();
    GameServices::Install(nullptr);
    // Drops the shared instance with its handlers, so the handler counts of the next test start
    // from nothing.
    QZNative::ResetInstance();
  }
  static void Frame() { engine::FrameLoop::Step(1.0f / 60); }
};

TEST_F(SceneHelpersTest, WaitMgrLoadsTheGameSceneOnThePrivacyDialogWhileItLives) {
  engine::GameObject* holder = engine::World::CreateObject("Wait");
  holder->AddComponent<WaitMgr>();
  // Gives the WaitMgr a frame to start before its handler is counted.
  Frame();
  EXPECT_EQ(QZNative::Instance().OnShowGDPRDialog.size(), 1);
  QZNative::Instance().OnShowGDPRDialog.Raise();
  // The scene changes in this frame, after the event has been raised.
  Frame();
  EXPECT_EQ(engine::World::ActiveSceneName(), "GameScene");
  // The scene load removed the WaitMgr, and its handler with it.
  EXPECT_EQ(QZNative::Instance().OnShowGDPRDialog.size(), 0);
}

TEST_F(SceneHelpersTest, DontDestroyObjSurvivesSceneLoads) {
  engine::World::CreateObject("Kept")->AddComponent<DontDestroyObj>();
  engine::World::CreateObject("Dropped");
  ASSERT_TRUE(engine::World::LoadSceneNow("GameScene"));
  EXPECT_NE(engine::World::Find("Kept"), nullptr);
  EXPECT_EQ(engine::World::Find("Dropped"), nullptr);
}

}  // namespace
