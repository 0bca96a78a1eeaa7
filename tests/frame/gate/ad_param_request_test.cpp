/*
 * Drives the SyncAdParam task against a loopback HTTP server and checks what each kind of answer
 * leaves in RemoteAdSetting and in the IsSyncAdParamFinish flag. A test scripts the answer first,
 * then RunToEnd steps the task to its end, and the test reads the two delays, the flag, the
 * captured log or the requests the server received. The delays, the flag and the startup settings
 * are process-wide, so SetUp sets them before each test and TearDown puts the settings from the
 * resources back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/resources.h"
#include "engine/task.h"
#include "engine/time.h"
#include "frame/gate/startup_settings.h"
#include "frame/gate/sync_ad_param.h"
#include "frame/save/user_data_manager.h"
#include "platform/ads/remote_ad_setting.h"
#include "platform/shell/application_identity.h"
#include "tests/frame/support/log_capture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_until.h"

namespace {

class AdParamRequestTest : public testing::Test {
 protected:
  void SetUp() override {
    RemoteAdSetting::XiaXiangTime = 120;
    RemoteAdSetting::YiWaiTime = 120;
    UserDataManager::IsSyncAdParamFinish = false;
    engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/assets");
    ASSERT_TRUE(ApplyApplicationIdentity());  // the shipped one
    StartupSettings::Configure({.statusServiceBase = server.Url(""), .adParamTimeoutSeconds = 2, .analyticsAppKey = ""});
  }
  void TearDown() override { StartupSettings::Configure(StartupSettings::FromResources()); }

  // Runs the task frame by frame until it ends; false when it is still waiting at the
  // bound of a wait on the HTTP worker.
  static bool RunToEnd() {
    // Step returns true once the task has ended, so WaitUntil can poll it directly as its
    // condition.
    engine::Task task = SyncAdParam();
    return test_support::WaitUntil([&task] { return task.Step(); });
  }
  void Answer(test_support::ScriptedAnswer answer) { server.Answer(kAdParamPath, std::move(answer)); }

  test_support::LoopbackServer server;
  LogCapture log;
};

TEST_F(AdParamRequestTest, AsksWithTheFixedQuery) {
  Answer({.status = 200, .body = "{}"});
  ASSERT_TRUE(RunToEnd());
  const auto received = server.Received();
  // An ASSERT, because the lines below index received[0], which must exist.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].path, "/review_app/h5/ad_param/v1");
  EXPECT_EQ(received[0].query, "channel=GOOGLE_PLAY&appId=com.morvel.brivanta&appVersion=1.1.3");
  EXPECT_TRUE(log.Contains("sync adparam"));
}

TEST_F(AdParamRequestTest, AnswersAndTheirEffect) {
  struct Case {
    const char* name;
    test_support::ScriptedAnswer answer;
    int xiaXiang, yiWai;
    // The flag after the run. It is also true for the oversized answer and the 500, which keep the
    // old delays; it stays false for the HTML body and for 1e400.
    bool finished;
  };
  // Each field is judged by itself. From 0 to 3600, both included, a value is stored; -5 and 3601
  // leave the old 77 in place while the other field is still taken. A field that reads as missing
  // gives 120 instead, and even 45.0 counts as not whole. The oversized body wraps
  // kAdParamMaxBodyBytes filler characters in more JSON, so it is over the limit whatever that
  // constant is.
  const Case cases[] = {
      {"valid", {.status = 200, .body = R"({"act":1,"data":{"xiaXiangTime":30,"yiWaiTime":45},"msg":"ok"})"},
       30, 45, true},
      {"missing field takes the default", {.status = 200, .body = R"({"data":{"xiaXiangTime":30}})"}, 30, 120, true},
      {"negative ignored", {.status = 200, .body = R"({"data":{"xiaXiangTime":-5,"yiWaiTime":60}})"}, 77, 60, true},
      {"an hour at most", {.status = 200, .body = R"({"data":{"xiaXiangTime":3601,"yiWaiTime":3600}})"}, 77, 3600, true},
      // A field too large for an int, or not a whole number, reads as missing.
      {"no delay at all", {.status = 200, .body = R"({"data":{"xiaXiangTime":0,"yiWaiTime":99999999999}})"}, 0, 120, true},
      {"whole seconds only", {.status = 200, .body = R"({"data":{"xiaXiangTime":30.5,"yiWaiTime":45.0}})"}, 120, 120, true},
      {"numbers in text", {.status = 200, .body = R"({"data":{"xiaXiangTime":"30","yiWaiTime":null}})"}, 120, 120, true},
      {"a number beyond any double", {.status = 200, .body = R"({"data":{"xiaXiangTime":1e400}})"}, 77, 77, false},
      // Longer than any ad timings: a broken answer, as after a network error.
      {"past the size limit",
       {.status = 200,
        .body = R"({"data":{"xiaXiangTime":30,"yiWaiTime":45},"msg":")" + std::string(kAdParamMaxBodyBytes, 'x') + R"("})"},
       77, 77, true},
      {"server error", {.status = 500, .body = R"({"data":{"xiaXiangTime":1,"yiWaiTime":1}})"}, 77, 77, true},
      {"not JSON", {.status = 200, .body = "<html>busy</html>"}, 77, 77, false},
  };
  for (const Case& c : cases) {
    // 77 is neither a value sent in the table nor the default, so a kept delay (77) can be told
    // from a defaulted one (120).
    RemoteAdSetting::XiaXiangTime = 77;
    RemoteAdSetting::YiWaiTime = 77;
    UserDataManager::IsSyncAdParamFinish = false;
    Answer(c.answer);
    ASSERT_TRUE(RunToEnd()) << c.name;
    EXPECT_EQ(RemoteAdSetting::XiaXiangTime, c.xiaXiang) << c.name;
    EXPECT_EQ(RemoteAdSetting::YiWaiTime, c.yiWai) << c.name;
    EXPECT_EQ(UserDataManager::IsSyncAdParamFinish, c.finished) << c.name;
  }
  // The log is not cleared between the cases, so the line from the first one is still there.
  EXPECT_TRUE(log.Contains(R"(ad param {"act":1,"data":{"xiaXiangTime":30,"yiWaiTime":45},"msg":"ok"})"));
}

TEST_F(AdParamRequestTest, ALogLineHoldsOnlyTheStartOfALongAnswer) {
  // One long body is valid JSON and the other is not, so both the accepted and the refused answer
  // are held to the limit on a log line.
  for (const std::string& body : {R"({"data":{},"msg":")" + std::string(10'000, 'x') + R"("})", std::string(10'000, '<')}) {
    Answer({.status = 200, .body = body});
    log.Clear();
    ASSERT_TRUE(RunToEnd());
    for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 60);
  }
}

TEST_F(AdParamRequestTest, AServerThatNeverAnswersEndsByTheTimeOut) {
  // Half a second keeps the test short, and the bound of five seconds below leaves room for a slow
  // machine.
  StartupSettings::Configure({.statusServiceBase = server.Url(""), .adParamTimeoutSeconds = 0.5, .analyticsAppKey = ""});
  Answer({.never = true});
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunToEnd());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(RemoteAdSetting::XiaXiangTime, 120);
  EXPECT_EQ(RemoteAdSetting::YiWaiTime, 120);
  // A time-out still counts as finished, and the delays keep what SetUp gave them.
  EXPECT_TRUE(UserDataManager::IsSyncAdParamFinish);
}

TEST_F(AdParamRequestTest, NoStatusServiceIsANetworkError) {
  // Unreachable, not configured at all, or in the clear (then nothing is sent).
  for (const char* base : {"http://127.0.0.1:1", "", "http://status.example.com"}) {
    // Cleared for each base, or the true left by the one before would pass the check.
    UserDataManager::IsSyncAdParamFinish = false;
    StartupSettings::Configure({.statusServiceBase = base, .analyticsAppKey = ""});
    ASSERT_TRUE(RunToEnd()) << base;
    EXPECT_TRUE(UserDataManager::IsSyncAdParamFinish) << base;
    EXPECT_EQ(RemoteAdSetting::XiaXiangTime, 120) << base;
  }
  EXPECT_TRUE(server.Received().empty());
}

}  // namespace
