/*
 * Checks what ApplicationScene does when it is added to an object, on a frame, and on a change of
 * focus. RecordingServices stands in for the game's services and writes each call into a journal,
 * and the tests compare that journal with the expected steps in order. Adding the component runs
 * the start-up at once, so tests interested in later behaviour clear the journal after
 * MakeApplication. The application, the log switch and the settings are process-wide, so both
 * SetUp and TearDown reset the game.
 */
#include "frame/gate/application_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/gate/startup_settings.h"
#include "frame/register_types.h"
#include "tests/frame/support/log_capture.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/recording_services.h"
#include "tests/support/loopback_server.h"

namespace {

class ApplicationSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    RegisterFrameTypes();
    engine::Application::SetIdentity("com.morvel.brivanta", "1.1.3");
    // The game scene as the frame sees it: the map is the game's, above the frame.
    engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/tests/frame/gate/fixtures");
    // The ad-timings request stays out for the whole test, so its end never comes between
    // the steps looked at here.
    statusService.Answer("/review_app/h5/ad_param/v1", {.never = true});
    // The analytics key is handed on unchanged and shows up again in the InitAnalytics step of the
    // journal.
    StartupSettings::Configure({.statusServiceBase = statusService.Url(""), .analyticsAppKey = "0123456789abcdef"});
    state = RecordingServices::Install();
  }
  void TearDown() override {
    Reset();
    GameServices::Install(nullptr);
    engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/assets");
    StartupSettings::Configure(StartupSettings::FromResources());
    // The start-up switches log output off, so it is switched on again for whatever test runs
    // next.
    engine::Log::SetOutputEnabled(true);
  }
  static void Reset() { FreshGame(); }

  ApplicationScene* MakeApplication() {
    return engine::World::CreateObject("Application")->AddComponent<ApplicationScene>();
  }
  static void Frame() { engine::FrameLoop::Step(1.0f / 60); }

  test_support::LoopbackServer statusService;
  // Shared with the installed recorder, so the journal stays readable here even after the services
  // are uninstalled.
  std::shared_ptr<RecordingServices::State> state;
};

TEST_F(ApplicationSceneTest, StartUpRunsInOrderAndLoadsTheGameScene) {
  // One language name in the two forms the start-up passes on: as it stands to SetLanguage and in
  // lower case to ResetCommon. Simplified Chinese arrives as plain "Chinese".
  struct Case {
    engine::SystemLanguage device;
    const char* stored;
    const char* lowered;
  };
  for (const Case c : {Case{engine::SystemLanguage::ChineseSimplified, "Chinese", "chinese"},
                       Case{engine::SystemLanguage::Japanese, "Japanese", "japanese"},
                       Case{engine::SystemLanguage::Thai, "Thai", "thai"}}) {
    // Each language needs a fresh game; otherwise the application object of the pass before would
    // still live, and this one would be treated as a second one.
    Reset();
    state->journal.clear();
    // The pass before left output off, so without this the check below would prove nothing about
    // the current pass.
    engine::Log::SetOutputEnabled(true);
    engine::Device::setSystemLanguage(c.device);
    ApplicationScene* app = MakeApplication();
    // No frame has run yet: all these steps happen inside AddComponent. The last one reads false
    // because the ad-timings request is never answered here.
    EXPECT_EQ(state->journal, (std::vector<std::string>{"StartNative com.morvel.brivanta", std::string("SetLanguage ") + c.stored,
                                                 std::string("ResetCommon ") + c.lowered,
                                                 "InitAnalytics 1224 0123456789abcdef", "TriggerAppStartEvent",
                                                 "SetNativeVersion 2", "InitAds", "AdParamFinish false"}));
    EXPECT_FALSE(engine::Log::OutputEnabled());
    // The object was created as "Application"; the start-up renames it.
    EXPECT_EQ(app->gameObject().name(), "_QZLibraryGlimmer_");
    // The load of the game scene takes effect in the next frame.
    Frame();
    EXPECT_EQ(engine::World::ActiveSceneName(), "GameScene");
    EXPECT_NE(engine::World::Find("_QZLibraryGlimmer_"), nullptr) << "the application object outlives the load";
  }
}

TEST_F(ApplicationSceneTest, ASecondApplicationObjectRemovesItselfYetRunsTheStartUp) {
  MakeApplication();
  state->journal.clear();
  // Created after the first application, so it counts only the errors of the second.
  LogCapture log;
  ApplicationScene* second = MakeApplication();
  EXPECT_TRUE(second->gameObject().isDestroyed());
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(state->journal.front(), "StartNative com.morvel.brivanta");
}

TEST_F(ApplicationSceneTest, TheBackKeyIsSentUnlessTheMenuKeyIsReleasedWithIt) {
  MakeApplication();
  // Lets the scene load finish, so that its steps are cleared from the journal before the keys are
  // looked at.
  Frame();
  state->journal.clear();

  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  Frame();
  engine::Input::InjectKeyUp(engine::KeyCode::Escape);
  Frame();
  // One press and release across two frames sends the action once, not once per frame.
  EXPECT_EQ(state->journal, (std::vector<std::string>{"SendNativeAction 16 ''"}));

  state->journal.clear();
  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  engine::Input::InjectKeyDown(engine::KeyCode::Menu);
  Frame();
  // Both keys go up before the same frame, which is the combination that must send nothing.
  engine::Input::InjectKeyUp(engine::KeyCode::Escape);
  engine::Input::InjectKeyUp(engine::KeyCode::Menu);
  Frame();
  EXPECT_TRUE(state->journal.empty());
}

TEST_F(ApplicationSceneTest, FocusBeforeTheSetUpClearsAndComposesRemindersButSavesNothing) {
  ApplicationScene* app = MakeApplication();
  state->journal.clear();
  // No GameGate exists here, so the set-up has not run. Losing focus clears the notifications and
  // then adds the reminders, which keeps old ones from piling up; regaining it only clears. That
  // makes three entries for two calls, with no save and no catch-up.
  app->OnApplicationFocus(false);
  app->OnApplicationFocus(true);
  EXPECT_EQ(state->journal, (std::vector<std::string>{"ClearAllLocalNotifications", "AddReturnReminders",
                                               "ClearAllLocalNotifications"}));
}

TEST_F(ApplicationSceneTest, FocusRegainedAfterTheSetUpRunsTheCatchUp) {
  ApplicationScene* app = MakeApplication();
  engine::GameObject* root = engine::World::CreateObject("Game");
  state->mapObject = engine::World::CreateObject("GameMap", root);
  // Adding the GameGate runs its set-up, which is what lets the catch-up happen; the map is
  // created first because the set-up uses it.
  engine::World::CreateObject("GameGate", root)->AddComponent<GameGate>();
  state->journal.clear();

  app->OnApplicationFocus(true);
  EXPECT_EQ(state->journal, (std::vector<std::string>{"ClearAllLocalNotifications", "CatchUpOffline"}));

  state->journal.clear();
  // Without a map object the catch-up is left out, even though the set-up has been done.
  state->mapObject = nullptr;
  app->OnApplicationFocus(true);
  EXPECT_EQ(state->journal, (std::vector<std::string>{"ClearAllLocalNotifications"}));
}

TEST(GameLanguageTest, SimplifiedChineseRunsAsChinese) {
  EXPECT_EQ(GameLanguageFor(engine::SystemLanguage::ChineseSimplified), engine::SystemLanguage::Chinese);
  EXPECT_EQ(GameLanguageFor(engine::SystemLanguage::ChineseTraditional), engine::SystemLanguage::ChineseTraditional);
}

}  // namespace
