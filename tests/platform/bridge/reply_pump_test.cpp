// The shell's reply pump keeps delivering whatever one reply's handler does, and holds
// the rewarded-video replies back while the save record they pay into is not there.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/platform_hooks.h"
#include "platform/shell/rx_application.h"
#include "tests/platform/bridge/bridge_fixture.h"
#include "tests/support/hook_fake.h"

namespace {

using Lines = std::vector<std::string>;

// Drives replies through a real RXApplication component, so nothing sent with SendReply reaches a
// handler until Frame runs. Handlers write to journal and error log entries go to errors, which
// lets a test check the order of deliveries and the reported failures separately.
class ReplyPumpTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    engine::World::CreateObject("App")->AddComponent<RXApplication>();
    // Replies of action 71 end in this kept callback and are noted as tag, space, value, for
    // example "3 a".
    bridge().CallAction_Void_Callback(900, 3, "",
                                      [this](int tag, const std::string& value) { Note(std::to_string(tag) + " " + value); });
    logId_ = engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Error) errors.push_back(message);
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to be gone before the fixture is.
    engine::Log::Unsubscribe(logId_);
    BridgeTest::TearDown();
  }
  void Note(std::string line) { journal.push_back(std::move(line)); }
  void NoteVideoReplies() {
    // The pairs hold addresses because the handlers must be added to the bridge's own lists, not
    // to copies of them.
    for (auto [list, name] : {std::pair{&bridge().OnRewardedVideoStart, "start"},
                              std::pair{&bridge().OnRewardedVideoReward, "reward"},
                              std::pair{&bridge().OnRewardedVideoClose, "close"}})
      list->Add([this, what = std::string(name)](const std::string&, int tag) { Note(what + " " + std::to_string(tag)); });
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  Lines journal;
  Lines errors;

 private:
  int logId_ = 0;
};

TEST_F(ReplyPumpTest, AFailingHandlerIsLoggedWithItsReplyAndTheNextThousandRepliesArrive) {
  bridge().OnInterstitialStart.Add([] { throw std::runtime_error("the interstitial handler broke"); });
  native->SendReply(0, "", 119);
  // Tag 0 is left out of the expected journal: its handler throws, and the replies queued behind
  // it must still all arrive, in order.
  Lines expected;
  for (int tag = 1; tag <= 1000; ++tag) {
    native->SendReply(tag, "later", 71);
    expected.push_back(std::to_string(tag) + " later");
  }
  Frames(2);
  EXPECT_EQ(journal, expected);
  // The message quotes the raw reply. Tag 0, an empty value and action 119 joined by "#$#" leave
  // two separators side by side.
  EXPECT_EQ(errors, Lines{R"(_QZLibraryGlimmer_.Native_Callback failed on "0#$##$#119": the interstitial handler broke)"});
  EXPECT_EQ(NativeMessages::Pending(), 0);
}

TEST_F(ReplyPumpTest, VideoRepliesWaitForTheSaveRecordInTheirOrderWhileOthersGoOn) {
  bool recordPending = true;
  // The hook reads the local flag on each call, so changing recordPending later is enough to
  // release the waiting replies.
  const HookFake<bool()> pending{PlatformHooks::SaveRecordPending, [&] { return recordPending; }};
  NoteVideoReplies();
  native->SendReply(1, "", 54);
  native->SendReply(2, "", 53);
  native->SendReply(3, "a", 71);
  native->SendReply(4, "", 55);
  native->SendReply(5, "b", 71);
  Frames(3);
  EXPECT_EQ(journal, (Lines{"3 a", "5 b"}));
  EXPECT_EQ(NativeMessages::Pending(), 3);

  recordPending = false;
  // Sent after the record is there, yet expected last: the three held replies keep their place
  // ahead of newer ones.
  native->SendReply(6, "c", 71);
  Frames(2);
  EXPECT_EQ(journal, (Lines{"3 a", "5 b", "start 1", "reward 2", "close 4", "6 c"}));
  EXPECT_EQ(NativeMessages::Pending(), 0);
}

}  // namespace
