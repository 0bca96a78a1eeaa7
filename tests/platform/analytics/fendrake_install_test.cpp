// The first start after installation: "$install", then "$login", and the signed install
// request; later starts send neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/http.h"
#include "tests/platform/analytics/analytics_fixture.h"

namespace {

class FendrakeInstallTest : public AnalyticsTest {
 protected:
  // Events of every post so far, in the order they were recorded.
  std::vector<nlohmann::json> EventsBySeq() const {
    auto events = PostedEvents();
    std::sort(events.begin(), events.end(),
              [](const auto& a, const auto& b) { return a.at("$seq").template get<int>() < b.at("$seq").template get<int>(); });
    return events;
  }
};

TEST_F(FendrakeInstallTest, TheFirstStartSendsInstallThenLoginAndTheInstallRequest) {
  engine::Prefs::DeleteKey("_FD_INSTALL");
  Start();
  FendrakeHelper::TriggerAppStartEvent();
  ASSERT_TRUE(server.WaitForRequests(3));
  EXPECT_EQ(engine::Prefs::GetInt("_FD_INSTALL"), 1);

  const auto events = EventsBySeq();
  ASSERT_EQ(PostedActions(events), (std::vector<std::string>{"$install", "$login"}));
  const auto& install = events[0];
  EXPECT_EQ(install.at("v1"), "Pixel 7+");
  EXPECT_EQ(install.at("v2"), "Android 13");
  EXPECT_EQ(install.at("v3"), "0");
  EXPECT_EQ(install.at("v4"), "China Standard Time");
  EXPECT_FALSE(install.contains("v5"));
  EXPECT_EQ(install.at("$props"), nlohmann::json::parse(R"({"$os":"Android OS 13","$device_name":"pixel",
      "$device_model":"Pixel 7","$cpu_type":"ARM64","$memory":7680,"$gpu_name":"Mali-G710","$gpu_memory":2048,
      "$gpu_type":"Vulkan","$gpu_version":"Vulkan 1.3","$language":"chinese","$screen_width":1080,
      "$screen_height":2400})"));
  EXPECT_EQ(events[1].at("v1"), "0");
  EXPECT_FALSE(events[1].contains("$props"));

  const auto gets = ReceivedAt(kInstallPath);
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].method, "GET");
  EXPECT_EQ(gets[0].query,
            "id=dev-1&network=GOOGLE_PLAY&country=CN&deviceName=Pixel%207%2B&osName=android&osVersion=13");
  // MD5 of "1224?" + the query followed by the key, worked out apart from this code.
  EXPECT_EQ(gets[0].header("sign"), "97f2a5405ee6cac4b25d0bcf51e3e13e");
}

TEST_F(FendrakeInstallTest, ALaterStartSendsOnlyTheLogin) {
  engine::Prefs::DeleteKey("_FD_INSTALL");
  Start();
  ASSERT_TRUE(server.WaitForRequests(2));
  engine::World::Clear();

  Start();
  FendrakeHelper::TriggerAppStartEvent();
  ASSERT_TRUE(server.WaitForRequests(3));
  // Every request of this start has ended, so the server has seen them all.
  ASSERT_TRUE(StepUntil([] { return engine::TaskRunner::Count() == 0; }));
  EXPECT_EQ(PostedActions(EventsBySeq()), (std::vector<std::string>{"$install", "$login"}));
  EXPECT_EQ(ReceivedAt(kInstallPath).size(), 1u);
}

TEST_F(FendrakeInstallTest, TheInstallRequestGivesUpAfterItsTimeOut) {
  engine::Prefs::DeleteKey("_FD_INSTALL");
  FendrakeSettings::Configure({.trackBaseUrl = server.Url(""), .installTimeoutSeconds = 0.2});
  server.Answer(kInstallPath, {.never = true});
  Start();
  ASSERT_TRUE(server.WaitForRequests(2));
  EXPECT_TRUE(StepUntil([] { return engine::TaskRunner::Count() == 0; }));
}

TEST_F(FendrakeInstallTest, WithNoTrackingAddressNothingIsSentAndNothingPilesUp) {
  engine::Prefs::DeleteKey("_FD_INSTALL");
  FendrakeSettings::Configure({.trackBaseUrl = ""});
  Start();
  FendrakeHelper::TriggerAppStartEvent();
  Frames(200);
  EXPECT_TRUE(StepUntil([] { return !helper().isSending() && engine::TaskRunner::Count() == 0; }));
  EXPECT_TRUE(server.Received().empty());
  EXPECT_EQ(engine::Prefs::GetString("FDJsonName"), "");
}

// An address in the clear or a key that cannot be the service's switches the analytics off,
// saying why; nothing is sent, not even the install report.
TEST_F(FendrakeInstallTest, UnsafeSettingsAreRefusedWithAReason) {
  const std::string clearAddress = "http://track.example.com";
  const struct Case {
    std::string base;
    const char* key;
    const char* logged;
  } cases[] = {
      {clearAddress, kAppKey, "is not https"},
      {"http://10.0.0.1:8080", kAppKey, "is not https"},
      {"", kAppKey, "no tracking address configured"},
      {server.Url(""), "", "not 16 lower-case hexadecimal digits"},
      {server.Url(""), "0123456789ABCDEF", "not 16 lower-case hexadecimal digits"},
      {server.Url(""), "0123456789abcde", "not 16 lower-case hexadecimal digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + " / " + c.key);
    engine::World::Clear();
    engine::Prefs::DeleteKey("_FD_INSTALL");
    FendrakeSettings::Configure({.trackBaseUrl = c.base});
    std::vector<std::string> logged;
    const int listener = engine::Log::Subscribe(
        [&](const std::string& line, const std::string&, engine::LogType) { logged.push_back(line); });
    FendrakeHelper::Init(kAppId, c.key);
    engine::Log::Unsubscribe(listener);
    FendrakeHelper::TriggerAppStartEvent();
    Frames(200);
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [&](const std::string& line) { return line.find(c.logged) != std::string::npos; }));
    for (const std::string& line : logged) EXPECT_EQ(line.find(kAppKey), std::string::npos) << "the key is never logged";
  }
  EXPECT_TRUE(StepUntil([] { return engine::TaskRunner::Count() == 0; }));
  EXPECT_TRUE(server.Received().empty());
}

// Judged as libcurl reads the address: the host it connects to, the scheme in any case.
TEST(ServiceAddresses, OnlyHttpsOrThisMachineIsPrivate) {
  for (const char* url : {"https://track.example.com", "https://10.0.0.1:8443/v1", "http://127.0.0.1:8080",
                          "http://127.0.0.1", "http://localhost:1234/x", "http://[::1]:80", "HTTPS://x", "Https://x/y",
                          "HTTP://127.0.0.1:8080", "http://LocalHost/x", "http://[0:0:0:0:0:0:0:1]/",
                          "http://127.255.0.9/", "http://user:pass@127.0.0.1:8080/"})
    EXPECT_TRUE(engine::IsPrivateServiceAddress(url)) << url;
  for (const char* url : {"http://track.example.com", "http://127.0.0.1.evil.example", "http://localhost.example",
                          "http://[::1]x", "ftp://127.0.0.1", "", "track.example.com", "http://localhost:1@192.0.2.2:8080/",
                          "http://127.0.0.1@192.0.2.2/", "http://localhost:80@192.0.2.2/v1?x=localhost",
                          "HTTP://localhost@track.example.com", "http://192.0.2.2/#@localhost", "http://[::2]/",
                          "http://128.0.0.1/", "http://"})
    EXPECT_FALSE(engine::IsPrivateServiceAddress(url)) << url;
}

}  // namespace
