// Boots the real start-up scene, as the hosts do, and runs it into the game scene.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>
#include <string>
#include <vector>

#include "engine/harness.h"
#include "engine/ui/text.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/startup_settings.h"
#include "platform/analytics/fendrake_settings.h"
#include "platform/sound/voice.h"
#include "frame/save/save_codec.h"
#include "frame/save/user_data_manager.h"
#include "hosts/game_boot.h"
#include "hosts/save_failure_report.h"
#include "platform/ads/remote_ad_setting.h"
#include "screens/frame/panel_manager.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/boot/boot_language.h"
#include "tests/frame/support/recording_services.h"
#include "tests/support/faulty_storage.h"
#include "tests/support/program_run.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_until.h"

namespace {

// Notes the set-up's events in the recorded journal.
struct EventNotes {
  std::vector<std::string>* journal;
  void Coin() { journal->push_back("event 13"); }
  void Farm() { journal->push_back("event 31"); }
  void Equipment(int room) { journal->push_back("event 18 room " + std::to_string(room)); }

  void Listen() {
    EventMgr::Register(EventUtil::onCoinChanged, this, &EventNotes::Coin);
    EventMgr::Register(EventUtil::onFlushFarmRed, this, &EventNotes::Farm);
    EventMgr::Register(EventUtil::onEquipmentsChange, this, &EventNotes::Equipment);
  }
  void Stop() {
    EventMgr::Unregister(EventUtil::onCoinChanged, this, &EventNotes::Coin);
    EventMgr::Unregister(EventUtil::onFlushFarmRed, this, &EventNotes::Farm);
    EventMgr::Unregister(EventUtil::onEquipmentsChange, this, &EventNotes::Equipment);
  }
};

class StartupBootTest : public testing::Test {
 protected:
  void SetUp() override {
    GameGate::isLoad = false;
    RemoteAdSetting::XiaXiangTime = RemoteAdSetting::YiWaiTime = 120;
    // Held until a test lets it go, so the game sees it at a frame the test chooses.
    server.Answer("/review_app/h5/ad_param/v1",
                  {.status = 200, .body = R"({"data":{"xiaXiangTime":30,"yiWaiTime":45}})", .held = true});
    StartupSettings::Configure({.statusServiceBase = server.Url(""), .adParamTimeoutSeconds = 5, .analyticsAppKey = ""});
  }
  void TearDown() override {
    temple::Shutdown();
    GameServices::Install(nullptr);
    StartupSettings::Configure(StartupSettings::FromResources());
    GameGate::isLoad = false;
  }
  bool Boot() { return temple::Boot({.dataDir = data.path(), .language = kChineseSimplified}); }
  // Lets the ad-timings answer go and steps frames until `read` says the game has it.
  bool AdTimingsArrive(const std::function<bool()>& read) {
    server.ReleaseHeld();
    return test_support::WaitUntil(read, [this] { harness.Frames(1); });
  }

  TempDir data;
  test_support::LoopbackServer server;
  engine::Harness harness;
};

TEST_F(StartupBootTest, StartUpAndSetUpStepsComeInOrder) {
  const auto state = RecordingServices::Install();
  EventNotes notes{&state->journal};
  ASSERT_TRUE(Boot());
  notes.Listen();
  harness.Frames(2);
  notes.Stop();
  ASSERT_EQ(engine::World::ActiveSceneName(), "GameScene");

  // The ad-timings request is still out: its end is no step of the set-up.
  std::vector<std::string> expected = {
      "StartNative com.morvel.brivanta", "SetLanguage Chinese", "ResetCommon chinese", "InitAnalytics 1224 ",
      "TriggerAppStartEvent", "SetNativeVersion 2", "InitAds", "AdParamFinish false",
      // The game scene.
      "SetReferenceResolution 1080x1920 match 0", "StartSaveStore timer off", "RegisterGuideEvents timer on",
      "OpenPanel UIHudPanel -1", "OpenPanel UIAnimationPanel 1", "InitMap", "OpenPanel UILoadingBeforePanel 6",
      "OpenPanel UIMainPanel 0", "HidePanel UIMainPanel", "HidePanel UIHudPanel", "GrantFirstRun", "event 13",
      "event 31", "RefreshDailyInfo", "LoadSoundsFromResources", "RestoreSoundSettings", "ShowMonkFigures",
      "CheckTaskRed", "event 18 room 2", "event 18 room 3", "AllowSaving isLoad true"};
  EXPECT_EQ(state->journal, expected);

  // The answer comes in later, in parallel with the game: its end follows the set-up.
  ASSERT_TRUE(AdTimingsArrive([&] { return state->journal.size() > expected.size(); }));
  expected.push_back("AdParamFinish true");
  EXPECT_EQ(state->journal, expected);

  // Focus: the loss saves, the regain runs the catch-up; the back key goes to the native library.
  state->journal.clear();
  state->mapObject = engine::World::Find("GameMap");
  harness.Focus(false);
  harness.Focus(true);
  harness.BackKey();
  std::sort(state->journal.begin(), state->journal.end());
  EXPECT_EQ(state->journal,
            (std::vector<std::string>{"AddReturnReminders", "CatchUpOffline", "ClearAllLocalNotifications",
                                      "ClearAllLocalNotifications", "SaveUserData", "SendNativeAction 16 ''"}));
}

TEST_F(StartupBootTest, AFirstRunReachesTheGameWithItsGrantsAndTheRemoteDelays) {
  ASSERT_TRUE(Boot());
  harness.Frames(2);
  EXPECT_EQ(engine::World::ActiveSceneName(), "GameScene");
  EXPECT_TRUE(GameGate::isLoad);
  EXPECT_TRUE(UserDataManager::IsSaveData);

  // The panels of the set-up, on their layers; the main screen and the HUD wait hidden.
  struct Expected {
    const char* panel;
    int layer;
    bool shown;
  };
  for (const Expected e : {Expected{"UIHudPanel", -1, false}, Expected{"UIAnimationPanel", 1, true},
                           Expected{"UILoadingBeforePanel", 6, true}, Expected{"UIMainPanel", 0, false}}) {
    const Panel* panel = PanelManager::instance().Get(e.panel);
    ASSERT_NE(panel, nullptr) << e.panel;
    EXPECT_EQ(panel->layer(), e.layer) << e.panel;
    EXPECT_EQ(panel->isShown(), e.shown) << e.panel;
  }

  UserDataManager& store = UserDataManager::instance();
  EXPECT_FALSE(store.IsFirstEnterGame());
  EXPECT_EQ(store.CurMarketingCount(), 50);
  EXPECT_EQ(store.Star(), 0);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "50");

  // Nothing was written during the set-up; the focus loss writes the record.
  EXPECT_FALSE(engine::Prefs::HasKey(UserDataManager::key_userData));
  harness.Focus(false);
  EXPECT_TRUE(engine::Prefs::HasKey(UserDataManager::key_userData));

  // The ad buttons keep their delays until the status service answers.
  EXPECT_EQ(RemoteAdSetting::XiaXiangTime, 120);
  ASSERT_TRUE(AdTimingsArrive([] { return UserDataManager::IsSyncAdParamFinish; }));
  EXPECT_EQ(RemoteAdSetting::XiaXiangTime, 30);
  EXPECT_EQ(RemoteAdSetting::YiWaiTime, 45);
}

TEST_F(StartupBootTest, AFixtureRecordStartsTheGameWhereItSays) {
  const auto record = data.path() / "fixture.json";
  std::ofstream(record) << R"({"isShowFastTask": true, "star": 120, "totalCoin": "12345", "unlockRooms": [1, 2]})";
  ASSERT_TRUE(temple::Boot({.dataDir = data.path(), .language = kChineseSimplified, .record = record}));
  ASSERT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600));
  UserDataManager& store = UserDataManager::instance();
  EXPECT_EQ(store.Star(), 120) << "the finished tutorial keeps the record through the start";
  EXPECT_EQ(store.UnlockRoomIds(), (std::vector<int>{1, 2}));
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "12345") << "a game under way: no first run's grant";
  EXPECT_EQ(store.CurMarketingCount(), 0);
}

// Until the tutorial ends every start begins a new game; what belongs to the install
// stays: no second install report, sequence numbers that never repeat, the sound
// switches as the player set them.
TEST_F(StartupBootTest, ARestartBeforeTheTutorialEndsKeepsTheInstallsKeys) {
  FendrakeSettings::Configure({.trackBaseUrl = server.Url(""), .postTimeoutSeconds = 5, .installTimeoutSeconds = 5});
  StartupSettings::Configure(
      {.statusServiceBase = server.Url(""), .adParamTimeoutSeconds = 5, .analyticsAppKey = "0123456789abcdef"});
  server.Answer("/v1/track/1224", {.status = 200});
  server.Answer("/installs.do/fendrake/1224", {.status = 200});
  const auto received = [this](const char* path) {
    int n = 0;
    for (const auto& request : server.Received()) n += request.path == path;
    return n;
  };
  // Steps frames while the posts travel, until `posts` have arrived.
  const auto awaitPosts = [&](int posts) {
    for (int i = 0; i < 500 && received("/v1/track/1224") < posts; ++i) {
      harness.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return received("/v1/track/1224") >= posts;
  };

  ASSERT_TRUE(Boot());
  ASSERT_TRUE(awaitPosts(2)) << "the install and login events";
  ASSERT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600)) << "the game scene's wipe has run";
  Voice::SetMusic(false, false);
  temple::Shutdown();
  const int firstRunPosts = received("/v1/track/1224");

  GameGate::isLoad = false;
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600));
  ASSERT_TRUE(awaitPosts(firstRunPosts + 1)) << "the login event";
  EXPECT_FALSE(Voice::GetMusic()) << "the music switch set off stays off";
  temple::Shutdown();
  const auto installReports = [&] { return received("/installs.do/fendrake/1224"); };

  EXPECT_EQ(installReports(), 1);
  std::vector<int> seqs;
  int installEvents = 0;
  for (const auto& request : server.Received()) {
    if (request.path != "/v1/track/1224") continue;
    const nlohmann::json body = nlohmann::json::parse(request.body);
    for (const auto& event : body.at("$events")) {
      seqs.push_back(event.at("$seq").get<int>());
      installEvents += event.at("$action") == "$install";
    }
  }
  EXPECT_EQ(installEvents, 1);
  ASSERT_GT(seqs.size(), 2u);
  std::sort(seqs.begin(), seqs.end());
  EXPECT_EQ(std::adjacent_find(seqs.begin(), seqs.end()), seqs.end()) << "a sequence number came twice";
  FendrakeSettings::Configure({});
}

// The window tells the player with the game's toast, in the game's language.
TEST_F(StartupBootTest, ASaveThatFailsShowsTheToast) {
  FaultyStorage disk;  // the store's file goes through it from the boot on
  temple::ReportSaveFailuresAsToasts();
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600));
  disk.FailWrites("-wal", SQLITE_FULL);
  harness.Focus(false);  // leaving saves
  const Panel* toast = PanelManager::instance().Get("UITipsPanel");
  ASSERT_NE(toast, nullptr);
  std::vector<std::string> texts;
  for (engine::Text* text : toast->gameObject().GetComponentsInChildren<engine::Text>(true))
    texts.push_back(text->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "进度无法保存：存储空间已满"), texts.end())
      << testing::PrintToString(texts);
  UserDataManager::onSaveFailure = nullptr;
  temple::Shutdown();  // before its file system goes
}

// The game writes on a thread of its own; leaving it waits until the newest record is on
// the disk, where a look past the game's own code finds it.
TEST_F(StartupBootTest, LeavingTheGameWaitsUntilTheNewestRecordIsOnTheDisk) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(engine::Prefs::HasWriter());
  ASSERT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600));
  UserDataManager::instance().SetStar(7);  // saves, on the writer
  UserDataManager::instance().SetStar(8);
  harness.Focus(false);
  const std::string stored = test_support::StoredPreference(data.path(), "myUserData1");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(SaveCodec::Decode(stored, true).star, 8);
}

}  // namespace
