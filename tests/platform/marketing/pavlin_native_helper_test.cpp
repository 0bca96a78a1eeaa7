// The marketing platform's calls: class, method and argument of each, the two document
// pages through the bridge, and the desktop stand-in's log line.
#include "platform/marketing/pavlin_native_helper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/marketing/recording_marketing_library.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

// Puts a recording library in place of the marketing platform, on top of the bridge fixture, so a
// test can tell which of the two a call went through.
class PavlinNativeHelperTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    auto library = std::make_unique<RecordingMarketingLibrary>();
    // Taken before the move: the platform owns the library from Install on, and this pointer is
    // good only until Uninstall.
    marketing = library.get();
    MarketingPlatform::Install(std::move(library));
  }
  void TearDown() override {
    MarketingPlatform::Uninstall();
    BridgeTest::TearDown();
  }

  RecordingMarketingLibrary* marketing = nullptr;
};

// One facade call with the static method and the arguments it must turn into; name only labels a
// failure.
struct CallCase {
  const char* name;
  std::function<void()> call;
  const char* method;
  std::vector<std::string> arguments;
};

TEST_F(PavlinNativeHelperTest, EachFacadeCallReachesItsStaticMethod) {
  // The expected names are those of the receiving side and can differ from the facade's: a tap
  // goes to reportAdRewardClick. A scene id travels as a JSON object with quotes escaped, so a"b
  // is sent as a\"b, and an empty id is still sent. Calls without data pass an empty argument
  // list, not an empty string.
  const CallCase cases[] = {
      {"offer shown", [] { PavlinNativeHelper::ReportAdSceneShow("1001"); }, "reportAdSceneShow", {R"({"scene":"1001"})"}},
      {"offer tapped", [] { PavlinNativeHelper::ReportAdSceneClick("1001"); }, "reportAdRewardClick",
       {R"({"scene":"1001"})"}},
      {"empty scene id", [] { PavlinNativeHelper::ReportAdSceneShow(""); }, "reportAdSceneShow", {R"({"scene":""})"}},
      {"quote in the id", [] { PavlinNativeHelper::ReportAdSceneShow("a\"b"); }, "reportAdSceneShow",
       {R"({"scene":"a\"b"})"}},
      {"task claimed", [] { PavlinNativeHelper::ReportGameTask(); }, "wGameMatchEvent", {}},
      {"age tip shown", [] { PavlinNativeHelper::ShowAgeTip(); }, "showAgeTip", {}},
      {"age tip hidden", [] { PavlinNativeHelper::HideAgeTip(); }, "hideAgeTip", {}},
      {"account deleted", [] { PavlinNativeHelper::UserLogout(); }, "clearData", {}},
  };
  for (const auto& c : cases) {
    c.call();
    // Has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(marketing->calls().empty()) << c.name;
    EXPECT_EQ(marketing->calls().back(),
              (RecordingMarketingLibrary::Call{"com.ostrel.pavlin.PavlinHelper", c.method, c.arguments}))
        << c.name;
  }
  // The loop looks only at the latest call; the total shows that no case made a second one.
  EXPECT_EQ(marketing->calls().size(), std::size(cases));
  EXPECT_TRUE(native->calls().empty());
}

TEST_F(PavlinNativeHelperTest, TheDocumentPagesOpenThroughTheBridge) {
  PavlinNativeHelper::JumpToPrivacyPolicy();
  PavlinNativeHelper::JumpToUserAgreement();
  // The pages are bridge actions, 9001 for the privacy policy and 9002 for the user agreement,
  // both with an empty parameter, and the marketing library hears nothing of them.
  EXPECT_EQ(native->Log(), (std::vector<std::pair<int, std::string>>{{9001, ""}, {9002, ""}}));
  EXPECT_TRUE(marketing->calls().empty());
}

TEST_F(PavlinNativeHelperTest, TheDesktopStandInLogsEachCall) {
  MarketingPlatform::Uninstall();
  std::vector<std::string> lines;
  const int listener = engine::Log::Subscribe(
      [&](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
  PavlinNativeHelper::ReportAdSceneShow("7");
  PavlinNativeHelper::ShowAgeTip();
  // The listener writes to a local vector, so it is removed before the test returns.
  engine::Log::Unsubscribe(listener);
  // Each line reads class, dot, method, then the arguments in parentheses, which stay empty when
  // there are none.
  EXPECT_EQ(lines, (std::vector<std::string>{R"(com.ostrel.pavlin.PavlinHelper.reportAdSceneShow({"scene":"7"}))",
                                             "com.ostrel.pavlin.PavlinHelper.showAgeTip()"}));
}

}  // namespace
