// Decoding of the native library's replies and the table of inbound actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/shell/rx_application.h"
#include "platform/sound/rx_sound2d.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

// A component without behaviour, used only as the owner of a broadcast handler.
class Plain : public engine::Component {};

using Lines = std::vector<std::string>;

// Every event of the bridge, the kept callback and two broadcast names, as journal lines.
class ReplyJournal {
 public:
  // The handlers hold a pointer to this journal and are never removed here, so it must stay in
  // place and outlive every reply sent to the bridge. A copy would not receive lines; they would
  // still go to the original.
  explicit ReplyJournal(QZNative& bridge) {
    // Builds a handler that writes a fixed line, for events without arguments.
    auto note = [this](std::string line) { return [this, line] { lines.push_back(line); }; };
    // Builds a handler for video events that also records the key and tag, so a reply of 5 with no
    // key reads as "reward(,5)".
    auto video = [this](std::string what) {
      return [this, what](const std::string& key, int tag) {
        lines.push_back(what + "(" + key + "," + std::to_string(tag) + ")");
      };
    };
    bridge.OnRealNameAuthenticationSuceess.Add(note("realNameOk"));
    bridge.OnRealNameAuthenticationUIClose.Add(note("realNameClose"));
    bridge.OnInterstitialStart.Add(note("interstitialStart"));
    bridge.OnInterstitialClose.Add(note("interstitialClose"));
    bridge.OnInterstitialFail.Add(note("interstitialFail"));
    bridge.OnFeedListShow.Add(note("feedShow"));
    bridge.OnFeedListHide.Add(note("feedHide"));
    bridge.OnAdsClick.Add([this](int kind) { lines.push_back("adsClick(" + std::to_string(kind) + ")"); });
    bridge.OnRewardedVideoReward.Add(video("reward"));
    bridge.OnRewardedVideoStart.Add(video("start"));
    bridge.OnRewardedVideoClose.Add(video("close"));
    bridge.OnHuaWeiGiftCodeSuccessed.Add(note("giftCode"));
    bridge.OnShowGDPRDialog.Add(note("gdpr"));
    for (const char* name : {"m", "OnPush"})
      BroadcastRegistry::Add(name, [this, name](const std::string& p) { lines.push_back(std::string(name) + "(" + p + ")"); });
  }
  // The callback to hand to a call that keeps one. It records the tag and value it gets, which for
  // action 71 come from the reply.
  QZNative::NativeCallback Callback() {
    return [this](int tag, const std::string& value) {
      lines.push_back("kept(" + std::to_string(tag) + "," + value + ")");
    };
  }
  Lines lines;
};

// One row of the reply table: the raw text, the lines it must produce and the volume it must
// leave. An empty journal means that no event, kept callback or broadcast handler ran.
struct ReplyCase {
  const char* text;
  Lines journal;
  float volumeAfter = 0.5f;  // the master volume starts at 0.5 so both directions show
};

class ReplyTable : public BridgeTest, public ::testing::WithParamInterface<ReplyCase> {};

// Decodes texts of the form tag, value and action, joined by the mark #$#. For example 7#$#v#$#71
// gives tag 7 and value v to action 71, the kept callback.
TEST_P(ReplyTable, DecodesOneReply) {
  ReplyJournal journal(bridge());
  // Gives action 71 a callback to run. The journal then shows the tag from the reply, such as 7 or
  // -3, and not the 3 passed here.
  bridge().CallAction_Void_Callback(900, 3, "", journal.Callback());
  MasterVolume::Set(0.5f);
  bridge().Native_Callback(GetParam().text);
  EXPECT_EQ(journal.lines, GetParam().journal);
  EXPECT_FLOAT_EQ(MasterVolume::Get(), GetParam().volumeAfter);
}

// The first rows are dropped whole: too few or too many parts, or a tag or action that is not an
// integer. For 56 the value splits at its first comma, so "m,a,b" sends "a,b" to m, "m," sends an
// empty text, and "m" alone sends nothing. Actions 54, 94 and 119 silence the sound and 55, 95 and
// 120 bring it back. Action 122 needs a numeric value.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTable,
    ::testing::Values(
        ReplyCase{"7#$#v", {}}, ReplyCase{"7#$#v#$#71#$#x", {}}, ReplyCase{"7#$#a#$#b#$#71", {}},
        ReplyCase{"x#$#v#$#71", {}}, ReplyCase{"7#$#v#$#7.1", {}}, ReplyCase{"#$#v#$#71", {}},
        ReplyCase{"7#$#v#$#71", {"kept(7,v)"}}, ReplyCase{"-3#$##$#71", {"kept(-3,)"}},
        ReplyCase{"0#$#m,a,b#$#56", {"m(a,b)"}}, ReplyCase{"0#$#m,#$#56", {"m()"}},
        ReplyCase{"0#$#m#$#56", {}}, ReplyCase{"0#$#nobody,a#$#56", {}},
        ReplyCase{"5#$##$#53", {"reward(,5)"}}, ReplyCase{"5#$##$#54", {"start(,5)"}, 0.0f},
        ReplyCase{"5#$##$#55", {"close(,5)"}, 1.0f}, ReplyCase{"1#$#x#$#68", {}}, ReplyCase{"1#$#x#$#74", {}},
        ReplyCase{"1#$##$#94", {}, 0.0f}, ReplyCase{"1#$##$#95", {}, 1.0f},
        ReplyCase{"1#$##$#109", {"giftCode"}}, ReplyCase{"1#$##$#119", {"interstitialStart"}, 0.0f},
        ReplyCase{"1#$##$#120", {"interstitialClose"}, 1.0f}, ReplyCase{"1#$##$#121", {"interstitialFail"}},
        ReplyCase{"1#$#2#$#122", {"adsClick(2)"}}, ReplyCase{"1#$#two#$#122", {}},
        ReplyCase{"1#$##$#131", {"gdpr"}}, ReplyCase{"1#$##$#141", {"feedShow"}},
        ReplyCase{"1#$##$#142", {"feedHide"}}, ReplyCase{"1#$##$#8002", {"realNameOk"}},
        ReplyCase{"1#$##$#8003", {"realNameClose"}}));

// Closing a video normally restores full volume, but that must not undo the player's mute. Only
// the volume step is skipped; the close handler still runs.
TEST_F(BridgeTest, CloseLeavesTheVolumeAloneWhileMutedAndStillRunsTheHandlers) {
  ReplyJournal journal(bridge());
  bridge().SetRewardItemUnlocked("k", false);
  RXSound2D::SetMute(true);
  // A value that is neither silent nor full, so a write in either direction would show.
  MasterVolume::Set(0.25f);
  bridge().Native_Callback("5#$##$#55");
  EXPECT_FLOAT_EQ(MasterVolume::Get(), 0.25f);
  EXPECT_EQ(journal.lines, Lines{"close(,5)"});
  RXSound2D::SetMute(false);
  // The same reply after unmuting sets the volume to 1, which proves the mute was what held it
  // back.
  bridge().Native_Callback("5#$##$#55");
  EXPECT_FLOAT_EQ(MasterVolume::Get(), 1.0f);
}

// The key in a reward reply is ignored in favour of the one last passed to ShowRewardedVideo; the
// tag is taken from the reply.
TEST_F(BridgeTest, VideoRepliesUseTheLastKeyNotTheReply) {
  native->SetAnswer(126, "AUDIT");
  ReplyJournal journal(bridge());
  // No video has been shown yet, so the last key is empty and the reward unlocks the item with the
  // empty name.
  bridge().Native_Callback("0#$##$#53");
  EXPECT_TRUE(bridge().IsRewardItemUnlocked(""));

  bridge().ShowRewardedVideo("Gold", true);
  // Asking for the video does not unlock the item; only the reward reply, action 53, does.
  EXPECT_FALSE(bridge().IsRewardItemUnlocked("Gold"));
  // The reply says Other, yet Gold is unlocked and journaled, with the reply's tag 9.
  bridge().Native_Callback("9#$#Other#$#53");
  EXPECT_TRUE(bridge().IsRewardItemUnlocked("Gold"));
  EXPECT_FALSE(bridge().IsRewardItemUnlocked("Other"));
  EXPECT_EQ(journal.lines, (Lines{"reward(,0)", "reward(Gold,9)"}));
}

// Showing a message box drops the callback kept by an earlier call. The same reply is sent before
// and after, and only the first adds a line.
TEST_F(BridgeTest, MessageBoxClearsTheKeptCallback) {
  ReplyJournal journal(bridge());
  bridge().CallAction_Void_Callback(900, 3, "", journal.Callback());
  bridge().Native_Callback("4#$#v#$#71");
  bridge().ShowMessageBox("title,message");
  bridge().Native_Callback("4#$#v#$#71");
  EXPECT_EQ(journal.lines, Lines{"kept(4,v)"});
}

// Action 16 coming in from the library requests a quit, without any value or handler.
TEST_F(BridgeTest, BackReplyQuits) {
  bridge().Native_Callback("0#$##$#16");
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BridgeTest, MoreGameRepliesReachTheShellWhenOneExists) {
  std::vector<MoreGameEvent> seen;
  bridge().Native_Callback("0#$##$#68");  // no shell: handled, nothing else
  auto* shell = engine::World::CreateObject("App")->AddComponent<RXApplication>();
  shell->AddOnMoreGameEventCallback([&](MoreGameEvent e) { seen.push_back(e); });
  // Actions 68, 69 and 70 map to Show, Close and Selected. They are sent straight to the bridge,
  // so no frame is needed between them.
  for (const char* reply : {"0#$##$#68", "0#$##$#69", "0#$##$#70"}) bridge().Native_Callback(reply);
  EXPECT_EQ(seen, (std::vector<MoreGameEvent>{MoreGameEvent::Show, MoreGameEvent::Close, MoreGameEvent::Selected}));
}

// A handler runs only while its owner exists and its object is active. The owner is optional, and
// a handler added without one stays until it is removed by the number Add returned.
TEST_F(BridgeTest, BroadcastReachesOnlyLiveActiveOwners) {
  Lines heard;
  auto* active = engine::World::CreateObject("A")->AddComponent<Plain>();
  auto* hidden = engine::World::CreateObject("B")->AddComponent<Plain>();
  // B stays registered but inactive, so it must be skipped at dispatch time.
  hidden->gameObject().SetActive(false);
  BroadcastRegistry::Add("OnPush", [&](const std::string& p) { heard.push_back("A:" + p); }, active);
  BroadcastRegistry::Add("OnPush", [&](const std::string& p) { heard.push_back("B:" + p); }, hidden);
  const int removed = BroadcastRegistry::Add("OnPush", [&](const std::string&) { heard.push_back("gone"); });
  BroadcastRegistry::Remove(removed);

  // Only the first comma separates name from text, so the handler gets "x,y" whole.
  bridge().Native_Callback("0#$#OnPush,x,y#$#56");
  EXPECT_EQ(heard, Lines{"A:x,y"});
  engine::World::Destroy(&active->gameObject());
  Frame();
  // By now A's owner is destroyed, B is inactive and the third handler is removed, so nobody is
  // reached and the count is 0.
  EXPECT_EQ(BroadcastRegistry::Dispatch("OnPush", "z"), 0);
}

}  // namespace
