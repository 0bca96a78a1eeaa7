/*
 * Checks the crash reporter from a logged error to the request that arrives at a loopback server.
 * An error line becomes a JSON record of device, app, time and message, signed in a header and
 * posted while frames go on running. The native library is scripted, and clock, app identity and
 * network state are fixed, so the record's texts can be compared exactly. Other tests cover where
 * reports may go, how many may be in flight, and what is dropped.
 */
#include "frame/crash/exception_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/crash/exception_handler_data.h"
#include "frame/crypto/crypt_utils.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/qz_native.h"
#include "platform/native/scriptable_native_library.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/log_capture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_until.h"

namespace {

using namespace std::chrono_literals;

// Appended to the body before hashing; the first test repeats that sum to check the sign header.
constexpr const char* kSigning = "shared-with-the-log-service";

// Sets up what a report needs: a reachable network, an address, a channel answer and a fixed time.
// Tests take one of these away or change it to see the effect.
class ExceptionHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    auto library = std::make_unique<ScriptableNativeLibrary>();
    // Taken before ownership moves to NativePlatform, so that tests can change the answers later;
    // not to be used once the library is uninstalled.
    native = library.get();
    // The answer to call 126 ends up as the record's channel field.
    native->SetAnswer(126, "GOOGLE_PLAY");
    NativePlatform::Install(std::move(library));
    QZNative::ResetInstance();
    engine::Application::SetIdentity("com.morvel.brivanta", "1.1.3");
    engine::Network::SetReachability(engine::NetworkReachability::LAN);
    // 1700000000 s is 22:13:20 UTC on 14 November 2023; eight hours ahead, the record shows
    // 06:13:20 on the 15th.
    engine::WallClock::SetFake(engine::WallClock::TimePoint{} + 1700000000s, 8h);
    server.Answer("/v2/app_log", {.status = 200, .body = "{}"});
    CrashReportSettings::Configure({server.Url("/"), kSigning});
  }
  void TearDown() override {
    FreshGame();
    // The time-out is static and one test shortens it, so it is put back for the tests that
    // follow.
    ExceptionHandler::PostTimeoutSeconds = 30;
    CrashReportSettings::Configure({});
    engine::WallClock::UseSystem();
    NativePlatform::Uninstall();
    QZNative::ResetInstance();
  }
  ExceptionHandler* Reporter() {
    ExceptionHandler::Init();
    return ExceptionHandler::Instance.get();
  }
  // Steps frames while waiting, because the count of reports in flight comes down as the frame
  // loop runs; the short sleep gives the network real time.
  bool FramesUntil(const std::function<bool()>& done) {
    return test_support::WaitUntil(done, [] {
      engine::FrameLoop::Step(1.0f / 60);
      std::this_thread::sleep_for(1ms);
    });
  }

  ScriptableNativeLibrary* native = nullptr;
  test_support::LoopbackServer server;
};

TEST_F(ExceptionHandlerTest, OneSignedRecordPerErrorAndNoneForOtherLines) {
  ExceptionHandler* reporter = Reporter();
  ASSERT_NE(reporter, nullptr);
  EXPECT_EQ(reporter->gameObject().name(), "ExceptionHandler");
  // A warning and a plain line go first, so if either were reported there would be more than one
  // request below.
  engine::Log::Warning("a warning");
  engine::Log::Info("a plain line");
  engine::Log::Error("the well ran dry");
  ASSERT_TRUE(server.WaitForRequests(1));
  // A few more frames give a second, unwanted request the chance to arrive before the count is
  // checked.
  for (int i = 0; i < 5; ++i) engine::FrameLoop::Step(1.0f / 60);
  const auto received = server.Received();
  ASSERT_EQ(received.size(), 1u);
  const auto& request = received[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v2/app_log");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  // The server checks the sign against the body it got.
  std::string expected = CryptUtils::Md5(request.body + kSigning, "UTF-8");
  // The header carries the MD5 in lower-case hex, so the expected text is brought to the same
  // case.
  std::transform(expected.begin(), expected.end(), expected.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(request.header("sign"), expected);

  // The ordered parser keeps the fields as sent; the plain one would sort the keys and hide a
  // change of order.
  const auto record = nlohmann::ordered_json::parse(request.body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"udid", "appId", "deviceType", "channel", "version", "confVersion",
                                            "logType", "logContent", "deviceModel", "osVersion", "localTime",
                                            "localTimeZone", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"}));
  EXPECT_EQ(record["appId"], "com.morvel.brivanta");
  EXPECT_EQ(record["deviceType"], "Android");
  EXPECT_EQ(record["channel"], "GOOGLE_PLAY");
  EXPECT_EQ(record["confVersion"], "1130");
  EXPECT_EQ(record["logType"], "crash");
  EXPECT_EQ(record["localTime"], "2023-11-15 06:13:20");
  EXPECT_EQ(record["localTimeZone"], "GMT+08:00" + std::string(22, ' '));
  EXPECT_EQ(record["v1"], "0");
  EXPECT_EQ(record["v2"], "the well ran dry");
  EXPECT_EQ(record["v8"], "");
  // Lets the reply be taken in before TearDown removes the reporter and the settings.
  EXPECT_TRUE(FramesUntil([&] { return reporter->reportsInFlight() == 0; }));
}

TEST_F(ExceptionHandlerTest, RecordTexts) {
  // The padding does not fill to a fixed width: 22 spaces follow a zero or positive offset and 21
  // a negative one. Whole hours show two pairs of digits, the half hour three.
  const std::pair<std::chrono::seconds, std::string> zones[] = {
      {8h, "GMT+08:00" + std::string(22, ' ')},
      {5h + 30min, "GMT+05:30:00" + std::string(22, ' ')},
      {-5h, "GMT-05:00" + std::string(21, ' ')},
      {0s, "GMT+00:00" + std::string(22, ' ')},
  };
  for (const auto& [offset, text] : zones) {
    engine::WallClock::SetFake(engine::WallClock::TimePoint{} + 1700000000s, offset);
    EXPECT_EQ(ExceptionHandlerData::Packages(0, "m", "s").localTimeZone, text) << offset.count();
  }
  // The dots are removed and the digits filled with zeros on the right up to four: 2.0 becomes 20,
  // then 2000. A longer number such as 12345 is not cut.
  const std::pair<const char*, const char*> versions[] = {{"1.1.3", "1130"}, {"2.0", "2000"}, {"1.10.2", "1102"},
                                                          {"12345", "12345"}};
  for (const auto& [version, conf] : versions) EXPECT_EQ(ExceptionHandlerData::ConfVersionOf(version), conf);
  // The first argument is the kind of error and ends up in v1; the stack text ends up in
  // logContent.
  const ExceptionHandlerData assertion = ExceptionHandlerData::Packages(1, "bad", "at frame 3");
  EXPECT_EQ(assertion.v1, "1");
  EXPECT_EQ(assertion.logContent, "at frame 3");
}

TEST_F(ExceptionHandlerTest, TenErrorsInAFrameAllGoOut) {
  Reporter();
  // No frame passes between these errors, so they are in flight together; ten is still under the
  // cap of sixteen.
  for (int i = 0; i < 10; ++i) engine::Log::Error("error " + std::to_string(i));
  ASSERT_TRUE(server.WaitForRequests(10));
  for (int i = 0; i < 5; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(server.Received().size(), 10u);
}

// A report carries the device id: the rule of every service that gets it, https only,
// the loopback excepted.
TEST_F(ExceptionHandlerTest, ReportsGoOnlyToASecureAddress) {
  // The path is joined with one slash whether or not the address ends in one. The scheme is
  // matched in either case and kept as written. In the address with an @, the localhost part is
  // user information and the host comes after it, so it does not count as loopback.
  const struct Case {
    const char* address;
    const char* url;  // empty: no reports
  } cases[] = {
      {"https://log.example.com", "https://log.example.com/v2/app_log"},
      {"HTTPS://log.example.com/", "HTTPS://log.example.com/v2/app_log"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/v2/app_log"},
      {"http://log.example.com", ""},
      {"http://localhost:1@192.0.2.2:8080/", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    CrashReportSettings::Configure({c.address, kSigning});
    EXPECT_EQ(ExceptionHandler::URL(), c.url);
  }
  CrashReportSettings::Configure({"http://log.example.com", kSigning});
  // The capture comes before the reporter, because the notice is logged while the reporter starts
  // up.
  LogCapture logs;
  Reporter();
  EXPECT_TRUE(logs.Contains(
      "ExceptionHandler: the crash report address http://log.example.com is not https; crash reports are off"));
}

TEST_F(ExceptionHandlerTest, NoNetworkPostsNothingAndRemembersNothing) {
  Reporter();
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  // An error logged while offline is dropped, not queued, so the network coming back sends
  // nothing.
  engine::Log::Error("offline");
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(1.0f / 60);
  // Proving that nothing arrives needs real time, since a request could still be on its way after
  // the last frame.
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(ExceptionHandlerTest, AnErrorInsideTheReportPathIsNotReportedAgain) {
  Reporter();
  // The channel is looked up while a report is being built, so this answer logs an error in the
  // middle of the report path. Without a guard against re-entry, each report would cause another.
  native->SetAnswer(126, [](const std::string&) {
    engine::Log::Error("the channel lookup failed");
    return std::string("GOOGLE_PLAY");
  });
  engine::Log::Error("first");
  ASSERT_TRUE(server.WaitForRequests(1));
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(1.0f / 60);
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(server.Received()[0].body)["v2"], "first");
}

TEST_F(ExceptionHandlerTest, ASilentServerStaysWithinTheCapAndTheTimeOut) {
  ExceptionHandler::PostTimeoutSeconds = 0.5;
  // The server takes the request and stays silent, so the reports in flight can end only by the
  // time-out of half a second set above.
  server.Answer("/v2/app_log", {.never = true});
  ExceptionHandler* reporter = Reporter();
  LogCapture log;
  // With no frame in between, 16 of the 20 errors fill the cap and the other 4 are dropped and
  // counted.
  for (int i = 0; i < 20; ++i) engine::Log::Error("error " + std::to_string(i));
  EXPECT_EQ(reporter->reportsInFlight(), ExceptionHandler::kMaxReportsInFlight);
  ASSERT_TRUE(server.WaitForRequests(1));
  // Every request ends by its time-out; then the drops are told once.
  ASSERT_TRUE(FramesUntil([&] { return reporter->reportsInFlight() == 0; }));
  // One more frame lets the summary warning come out, now that nothing is in flight.
  engine::FrameLoop::Step(1.0f / 60);
  // An upper bound, because a request may time out before the server has taken it in.
  EXPECT_LE(server.Received().size(), 16u);
  EXPECT_EQ(log.Texts(engine::LogType::Warning),
            std::vector<std::string>{"ExceptionHandler: 4 crash reports dropped while 16 were being sent"});
}

TEST_F(ExceptionHandlerTest, PlacedReporterOptionsAndTeardown) {
  // A reporter can also be added to an object directly, without Init.
  engine::GameObject* object = engine::World::CreateObject("Placed");
  auto* quiet = object->AddComponent<ExceptionHandler>();
  EXPECT_TRUE(quiet->IsHandler);
  EXPECT_FALSE(quiet->IsQuitWhenException);
  engine::World::Destroy(object);
  // The step carries out the destruction; after it the reporter must no longer hear the log, so
  // the next error goes nowhere.
  engine::FrameLoop::Step(1.0f / 60);
  engine::Log::Error("after the reporter went");
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(server.Received().empty());

  // An empty address turns reporting off even though a reporter exists and the network is up.
  CrashReportSettings::Configure({"", kSigning});
  Reporter();
  engine::Log::Error("no address");
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(server.Received().empty());
}

}  // namespace
