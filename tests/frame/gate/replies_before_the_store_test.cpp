// A rewarded video's replies that come before the save store has started: they wait for
// the record they pay into, and hold up none of the replies behind them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/resets.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frame/register_types.h"
#include "frame/save/user_data_manager.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/native_messages.h"
#include "platform/bridge/qz_native.h"
#include "platform/native/scriptable_native_library.h"
#include "platform/shell/rx_application.h"

namespace {

// Builds the native side on a scriptable library, so that a test can send replies by hand and step
// frames until they are delivered. Callback replies end up in kept and logged errors in errors.
class RepliesBeforeTheStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Resets::RunAll();
    engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/assets");
    RegisterFrameHooks();
    auto library = std::make_unique<ScriptableNativeLibrary>();
    // Install takes ownership, so only this plain pointer is left for sending replies; it must not
    // be used after Uninstall.
    native = library.get();
    NativePlatform::Install(std::move(library));
    AdsManager::Init();
    engine::World::CreateObject("App")->AddComponent<RXApplication>();
    // Notes each reply as tag and value, such as "7 later", in the order of arrival.
    QZNative::Instance().CallAction_Void_Callback(
        900, 3, "", [this](int tag, const std::string& value) { kept.push_back(std::to_string(tag) + " " + value); });
    logId = engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Error) errors.push_back(message);
    });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logId);
    engine::Resets::RunAll();
    NativePlatform::Uninstall();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(1.0f / 60.0f);
  }

  ScriptableNativeLibrary* native = nullptr;
  std::vector<std::string> kept;
  std::vector<std::string> errors;
  int logId = 0;
};

TEST_F(RepliesBeforeTheStoreTest, ARewardAndACloseWaitForTheStoreAndTheThousandRepliesBehindThemArrive) {
  UserDataManager& store = UserDataManager::instance();
  // The whole test rests on there being no record yet.
  ASSERT_FALSE(store.HasRecord());
  // These two are sent ahead of all the others and are the ones that have to wait.
  native->SendReply(0, "", 53);
  native->SendReply(0, "", 55);
  std::vector<std::string> expected;
  // Tags 7 to 1007, which makes 1001 replies queued behind the two that wait.
  for (int tag = 7; tag < 7 + 1001; ++tag) {
    native->SendReply(tag, "later", 71);
    expected.push_back(std::to_string(tag) + " later");
  }
  Frames(2);
  EXPECT_EQ(kept, expected);
  // Only the reward and the close are left, held back without an error.
  EXPECT_EQ(NativeMessages::Pending(), 2);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();

  // The store starts: the video that was watched to its end is counted once.
  store.SetMyUserData(UserData{});
  // One frame is enough to deliver both, and together they count as one video, not two.
  Frames(1);
  EXPECT_EQ(NativeMessages::Pending(), 0);
  EXPECT_EQ(store.Condition_rewardAd_num(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
