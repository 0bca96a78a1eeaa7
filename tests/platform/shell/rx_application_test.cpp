// The application shell: its name, the single instance, its hooks and native entries.
#include "platform/shell/rx_application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/sound/rx_sound2d.h"
#include "tests/engine/temp_dir.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The log is shared by the StartUp objects and the tests, which is why SetUp of the fixture clears
// it.
Lines& Hooks() {
  static Lines hooks;
  return hooks;
}

// The shape of the game's start-up object: it overrides the first hook and calls the base.
class StartUp : public RXApplication {
 protected:
  void SuperOnAwake() override {
    // Records the object's name as the hook sees it. The test creates the object as "Application"
    // and expects another name here, so the renaming has to come before this hook.
    Hooks().push_back("SuperOnAwake:" + gameObject().name());
    RXApplication::SuperOnAwake();
  }
  void OnApplicationStart() override { Hooks().push_back("OnApplicationStart"); }
};

class ShellTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Hooks().clear();
  }
};

TEST_F(ShellTest, WakesNamedKeepsItselfAndStartsAtItsFirstFrame) {
  // Set to 30 first, so that the 60 found below can only come from the shell waking.
  engine::Application::SetTargetFrameRate(30);
  auto* shell = engine::World::CreateObject("Application")->AddComponent<StartUp>();
  EXPECT_EQ(Hooks(), Lines{"SuperOnAwake:_QZLibraryGlimmer_"});
  EXPECT_EQ(RXApplication::AppInstance(), shell);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_NE(shell->gameObject().GetComponent<RXSound2D>(), nullptr);

  Frame();
  EXPECT_EQ(Hooks(), (Lines{"SuperOnAwake:_QZLibraryGlimmer_", "OnApplicationStart"}));
  // A second frame must add nothing: the start hook runs once, not per frame.
  Frame();
  EXPECT_EQ(Hooks().size(), 2u);
}

TEST_F(ShellTest, SurvivesSceneLoads) {
  TempDir resources;
  std::filesystem::create_directories(resources.path() / "Scenes");
  std::ofstream(resources.path() / "Scenes" / "Empty.json") << R"({ "objects": [] })";
  const auto previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(resources.path());
  engine::World::CreateObject("Application")->AddComponent<RXApplication>();
  // An ordinary object as the counterpart: its disappearance shows that the load really cleared
  // the world, so the shell's survival means something.
  engine::World::CreateObject("Scenery");
  const bool loaded = engine::World::LoadSceneNow("Empty");
  // Restored before the assertion, because a failed ASSERT leaves the test at once and the
  // temporary root would stay set for later tests.
  engine::Resources::SetRoot(previousRoot);
  ASSERT_TRUE(loaded);
  EXPECT_NE(engine::World::Find(RXApplication::kObjectName), nullptr);
  EXPECT_EQ(engine::World::Find("Scenery"), nullptr);
}

TEST_F(ShellTest, ASecondShellIsDestroyedAndTheFirstIsUntouched) {
  auto* first = engine::World::CreateObject("First")->AddComponent<RXApplication>();
  // Set after the first shell woke. A second shell that ran the same set-up would put the rate
  // back to 60, so 45 below proves that it stopped early.
  engine::Application::SetTargetFrameRate(45);
  std::vector<std::string> errors;
  const int listener = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Error) errors.push_back(m);
  });
  engine::GameObject* second = engine::World::CreateObject("Second");
  second->AddComponent<RXApplication>();
  engine::Log::Unsubscribe(listener);

  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(second->GetComponent<RXSound2D>(), nullptr);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 45);
  // The refused shell is looked for after a frame, while the missing sound player and the single
  // error are checked straight after it is added.
  Frame();
  EXPECT_EQ(engine::World::FindObjectsOfType<RXApplication>(), std::vector<RXApplication*>{first});
  EXPECT_EQ(RXApplication::AppInstance(), first);
  EXPECT_EQ(first->gameObject().GetComponentsInChildren<RXSound2D>().size(), 1u);
}

TEST_F(ShellTest, NativeEntriesByNameRaiseTheirLists) {
  auto* shell = engine::World::CreateObject("Application")->AddComponent<RXApplication>();
  Lines raised;
  shell->AddOnApplicationDidEnterBackground([&] { raised.push_back("background"); });
  // Adding returns an id, and removal goes by that id. The removed handler would write "never"
  // into the list, so the exact comparison below also catches a removal that did nothing.
  const int gone = shell->AddOnApplicationWillEnterForeground([&] { raised.push_back("never"); });
  shell->RemoveOnApplicationWillEnterForeground(gone);
  shell->AddOnApplicationWillEnterForeground([&] { raised.push_back("foreground"); });
  int interstitials = 0;
  QZNative::Instance().OnInterstitialStart.Add([&] { ++interstitials; });

  for (const char* method : {"ApplicationDidEnterBackground", "ApplicationWillEnterForeground", "NoSuchEntry"})
    NativeMessages::Send(RXApplication::kObjectName, method, "");
  NativeMessages::Send(RXApplication::kObjectName, "Native_Callback", "0#$##$#119");
  // The same message to an object that does not exist is dropped: the count stays at 1, and the
  // queue still ends empty. The unknown method name above is likewise consumed without effect.
  NativeMessages::Send("Nobody", "Native_Callback", "0#$##$#119");
  Frame();
  EXPECT_EQ(raised, (Lines{"background", "foreground"}));
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(NativeMessages::Pending(), 0);
}

TEST_F(ShellTest, EngineFocusNoticesAreNotRelayed) {
  auto* shell = engine::World::CreateObject("Application")->AddComponent<RXApplication>();
  int raised = 0;
  shell->AddOnApplicationDidEnterBackground([&] { ++raised; });
  shell->AddOnApplicationWillEnterForeground([&] { ++raised; });
  // Losing focus, pausing and regaining focus in the engine raise neither list. The lists answer
  // to the native messages by name, as the test above shows.
  engine::FrameLoop::Focus(false);
  engine::FrameLoop::Pause(true);
  engine::FrameLoop::Focus(true);
  EXPECT_EQ(raised, 0);
}

}  // namespace
