/*
 * Checks the set-up that GameGate runs when it is added to a scene, and what it does afterwards on
 * frames, focus changes and quit. Service calls and game events land in one journal, through
 * RecordingServices and EventNotes, so their order relative to each other is tested too. The
 * set-up runs once until the game is reset, so a test that needs it again has to call Reset first,
 * and values it reads, such as firstEnter and the screen size, must be set before MakeScene.
 */
#include "frame/gate/game_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/debug/runtime_debug.h"
#include "tests/frame/support/log_capture.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/recording_services.h"

namespace {

// Notes the set-up's events in the same journal as the recorded steps.
struct EventNotes {
  std::vector<std::string>* journal;
  void Coin() { journal->push_back("event 13"); }
  void Farm() { journal->push_back("event 31"); }
  void Equipment(int room) { journal->push_back("event 18 room " + std::to_string(room)); }
  void FocusTrue() { journal->push_back("event 2"); }
};

class GameGateTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    state = RecordingServices::Install();
    // Set before the handlers are registered, since each of them writes through this pointer.
    notes.journal = &state->journal;
    EventMgr::Register(EventUtil::onCoinChanged, &notes, &EventNotes::Coin);
    EventMgr::Register(EventUtil::onFlushFarmRed, &notes, &EventNotes::Farm);
    EventMgr::Register(EventUtil::onEquipmentsChange, &notes, &EventNotes::Equipment);
    EventMgr::Register(EventUtil::onApplicationFocus_True, &notes, &EventNotes::FocusTrue);
    engine::Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    Reset();
    GameServices::Install(nullptr);
  }
  static void Reset() { FreshGame(); }

  // The game scene's shape: the map and the controller under one parent.
  GameGate* MakeScene() {
    engine::GameObject* root = engine::World::CreateObject("Game");
    state->mapObject = engine::World::CreateObject("GameMap", root);
    // The map is already in place, because adding the component runs the whole set-up, InitMap
    // included, before this returns.
    return engine::World::CreateObject("GameGate", root)->AddComponent<GameGate>();
  }

  std::shared_ptr<RecordingServices::State> state;
  EventNotes notes;
};

// The ten steps that are the same for every player, up to the point where a first run and a return
// part. The main panel and the HUD are opened and then hidden again.
const std::vector<std::string> kSetUpBeforeFirstRun = {
    "SetReferenceResolution 1080x1920 match 0",
    "StartSaveStore timer off",
    "RegisterGuideEvents timer on",
    "OpenPanel UIHudPanel -1",
    "OpenPanel UIAnimationPanel 1",
    "InitMap",
    "OpenPanel UILoadingBeforePanel 6",
    "OpenPanel UIMainPanel 0",
    "HidePanel UIMainPanel",
    "HidePanel UIHudPanel",
};
// The ten steps after that point. Saving is allowed last, and the entry records that
// GameGate::isLoad is already true at that moment.
const std::vector<std::string> kSetUpAfterFirstRun = {
    "event 13",
    "event 31",
    "RefreshDailyInfo",
    "LoadSoundsFromResources",
    "RestoreSoundSettings",
    "ShowMonkFigures",
    "CheckTaskRed",
    "event 18 room 2",
    "event 18 room 3",
    "AllowSaving isLoad true",
};

// Puts the one step that differs between the two shared lists, 10 + 1 + 10 = 21 entries, so a step
// in the wrong place fails as surely as a missing one.
std::vector<std::string> SetUpWith(const std::string& firstRunOrReturn) {
  std::vector<std::string> all = kSetUpBeforeFirstRun;
  all.push_back(firstRunOrReturn);
  all.insert(all.end(), kSetUpAfterFirstRun.begin(), kSetUpAfterFirstRun.end());
  return all;
}

TEST_F(GameGateTest, FirstRunSetUpRunsEveryStepInOrder) {
  MakeScene();
  EXPECT_EQ(state->journal, SetUpWith("GrantFirstRun"));
  EXPECT_TRUE(GameGate::isLoad);
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
  engine::GameObject* debug = engine::World::Find("debug");
  ASSERT_NE(debug, nullptr);
  EXPECT_EQ(debug->GetComponent<RuntimeDebug>()->CommandPositions.size(), 8u);
}

TEST_F(GameGateTest, AReturningPlayerIsCaughtUpBeforeTheDisplaysAreNotified) {
  // Must come before MakeScene, since the set-up reads it to choose between the first-run grant
  // and the offline catch-up.
  state->firstEnter = false;
  MakeScene();
  EXPECT_EQ(state->journal, SetUpWith("CatchUpOffline"));
}

TEST_F(GameGateTest, TheSetUpRunsOncePerProcess) {
  GameGate* gate = MakeScene();
  const std::size_t steps = state->journal.size();
  // Neither switching the object off and on nor a second GameGate in a new scene may add a step.
  gate->gameObject().SetActive(false);
  gate->gameObject().SetActive(true);
  MakeScene();  // the game scene loaded again
  EXPECT_EQ(state->journal.size(), steps);
}

TEST_F(GameGateTest, MatchRuleFollowsTheScreenShape) {
  struct Case {
    int width, height;
    const char* step;
  };
  // The reference is 1080 / 1920 = 0.5625 wide for its height. A screen of that shape or narrower
  // (1080 / 2400 = 0.45) matches with 0; a wider one (1536 / 2048 = 0.75) matches with 1.
  for (const Case c : {Case{1080, 1920, "SetReferenceResolution 1080x1920 match 0"},
                       Case{1080, 2400, "SetReferenceResolution 1080x1920 match 0"},
                       Case{1536, 2048, "SetReferenceResolution 1080x1920 match 1"}}) {
    // Without the reset only the first shape would run the set-up, and the journal would stay
    // empty for the others.
    Reset();
    state->journal.clear();
    engine::Screen::SetSize(c.width, c.height);
    MakeScene();
    ASSERT_FALSE(state->journal.empty());
    EXPECT_EQ(state->journal.front(), c.step) << c.width << "x" << c.height;
  }
}

TEST_F(GameGateTest, EachFrameDrivesTheTimers) {
  MakeScene();
  int called = 0;
  // With an interval of 0 the callback comes on each frame, so three frames give three calls.
  Timer::CallBackOfIntervalTimer(0, [&](const TimerArgs&) { ++called; });
  for (int i = 0; i < 3; ++i) {
    engine::Time::BeginFrame(1.0f / 60);
    engine::World::Tick();
  }
  EXPECT_EQ(called, 3);
}

TEST_F(GameGateTest, FocusLossAndQuitSaveOnlyOnceSavingIsAllowed) {
  GameGate* gate = MakeScene();
  state->journal.clear();
  LogCapture log;

  // While saving is not allowed, losing focus and quitting must leave no entry at all.
  state->saveAllowed = false;
  gate->OnApplicationFocus(false);
  gate->OnApplicationQuit();
  EXPECT_TRUE(state->journal.empty());

  state->saveAllowed = true;
  gate->OnApplicationFocus(false);
  gate->OnApplicationQuit();
  gate->OnApplicationFocus(true);
  gate->OnApplicationPause(true);
  // The two saves come from the focus loss and the quit, and event 2 from the regained focus. The
  // pause adds no entry and is seen only in the log.
  EXPECT_EQ(state->journal, (std::vector<std::string>{"SaveUserData", "SaveUserData", "event 2"}));
  EXPECT_TRUE(log.Contains("OnApplicationFocus :False"));
  EXPECT_TRUE(log.Contains("OnApplicationFocus :True"));
  EXPECT_TRUE(log.Contains("OnApplicationPause :True"));
}

}  // namespace
