// Native messages reach their receiver at the next frame, never inside the frame that sent
// them: a reply sent while the shell handles another, or earlier in the same frame.
#include "platform/bridge/native_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge_fixture.h"
#include "engine/game_object.h"

namespace {

class Receiver : public engine::Component, public MessageReceiver {
 public:
  std::vector<std::string> got;
  bool sendInFirstUpdate = false;

  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    got.push_back(std::string(method) + ":" + text);
    if (method == "Ask") NativeMessages::Send("Receiver", "Answer", text);
    return true;
  }
  void Update() override {
    if (!sendInFirstUpdate) return;
    sendInFirstUpdate = false;
    NativeMessages::Send("Receiver", "FromUpdate", "");
  }
};

using Lines = std::vector<std::string>;

TEST_F(BridgeTest, AMessageSentDuringDeliveryArrivesAtTheNextFrame) {
  auto* receiver = engine::World::CreateObject("Receiver")->AddComponent<Receiver>();
  StartNativeMessagePump(*receiver);
  NativeMessages::Send("Receiver", "Ask", "1");
  Frame();
  EXPECT_EQ(receiver->got, Lines{"Ask:1"});
  EXPECT_EQ(NativeMessages::Pending(), 1);
  Frame();
  EXPECT_EQ(receiver->got, (Lines{"Ask:1", "Answer:1"}));
  EXPECT_EQ(NativeMessages::Pending(), 0);
}

TEST_F(BridgeTest, AMessageSentEarlierInTheFrameArrivesAtTheNextOne) {
  auto* receiver = engine::World::CreateObject("Receiver")->AddComponent<Receiver>();
  StartNativeMessagePump(*receiver);
  Frame();
  receiver->sendInFirstUpdate = true;
  Frame();  // sent by the update, before this frame's delivery
  EXPECT_TRUE(receiver->got.empty());
  Frame();
  EXPECT_EQ(receiver->got, Lines{"FromUpdate:"});
}

}  // namespace
