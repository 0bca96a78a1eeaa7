// Seeded random replies, well formed and broken, through the bridge's decoder: each well
// formed one has exactly the effect of its action, each broken one none at all. Run under
// the sanitizers, it also shows that no reply reads or writes out of bounds.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "platform/bridge/broadcast_registry.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kReplyCases = 4000;
const std::string kSeparator = "#$#";

class ReplyMaker {
 public:
  explicit ReplyMaker(unsigned seed) : random_(seed) {}

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  int AnyInt() { return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(random_); }

  // Any bytes but '#', so that the value never makes or meets a separator.
  std::string Value() {
    std::string value;
    for (int n = Pick(12); n > 0; --n) {
      char c;
      do c = static_cast<char>(Pick(256)); while (c == '#');
      value += c;
    }
    return value;
  }
  // A piece where an integer belongs that is none (or none that fits 32 bits).
  std::string NotAnInt() {
    static const std::vector<std::string> kForms = {"",   "+5",  " 5",         "5 ",          "0x10",
                                                    "1.5", "1e3", "2147483648", "-2147483649", "99999999999999999999",
                                                    "--1", "five"};
    return kForms[static_cast<std::size_t>(Pick(static_cast<int>(kForms.size())))];
  }

 private:
  std::mt19937 random_;
};

struct FuzzedReply {
  std::string text;
  Lines effect;
};

// Each case is built from what it should do: a kept-callback reply, an interstitial
// start, a video close, a broadcast, or one of the broken forms.
FuzzedReply MakeFuzzedReply(ReplyMaker& make) {
  const int tag = make.AnyInt();
  const std::string tagText = std::to_string(tag);
  const std::string value = make.Value();
  const auto join = [](std::vector<std::string> pieces) {
    std::string text = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) text += kSeparator + pieces[i];
    return text;
  };
  switch (make.Pick(9)) {
    case 0: return {join({tagText, value, "71"}), {"kept(" + tagText + "," + value + ")"}};
    case 1: return {join({tagText, value, "119"}), {"interstitialStart"}};
    case 2: return {join({tagText, value, "55"}), {"close(" + tagText + ")"}};
    case 3: return {join({tagText, "m," + value, "56"}), {"m(" + value + ")"}};
    case 4: return {join({make.NotAnInt(), value, "71"}), {}};
    case 5: return {join({tagText, value, make.NotAnInt()}), {}};
    case 6: return {join({tagText, value}), {}};
    case 7: return {join({tagText, value, "71", value}), {}};
    default: return {join({tagText, value + kSeparator + value, "71"}), {}};
  }
}

TEST_F(BridgeTest, SeededRandomRepliesHaveTheEffectOfTheirActionOrNone) {
  Lines journal;
  bridge().CallAction_Void_Callback(
      900, 3, "", [&](int tag, const std::string& value) { journal.push_back("kept(" + std::to_string(tag) + "," + value + ")"); });
  bridge().OnInterstitialStart.Add([&] { journal.push_back("interstitialStart"); });
  bridge().OnRewardedVideoClose.Add([&](const std::string&, int tag) { journal.push_back("close(" + std::to_string(tag) + ")"); });
  BroadcastRegistry::Add("m", [&](const std::string& param) { journal.push_back("m(" + param + ")"); });

  ReplyMaker make(20261227);
  for (int i = 0; i < kReplyCases; ++i) {
    const FuzzedReply c = MakeFuzzedReply(make);
    journal.clear();
    bridge().Native_Callback(c.text);
    ASSERT_EQ(journal, c.effect) << "case " << i << ": " << testing::PrintToString(c.text);
  }
}

}  // namespace
