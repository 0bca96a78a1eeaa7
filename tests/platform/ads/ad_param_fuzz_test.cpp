// Seeded random ad-timing answers through their reader: an answer built with known delays
// reads as those delays, or as the defaults where a delay is not an int; the same answers
// cut short or with bytes changed read as something or as nothing, never worse. Run under
// the sanitizers, it also shows that no answer reads or writes out of bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/ad_param.h"

namespace {

constexpr int kParamCases = 3000;

class AnswerMaker {
 public:
  explicit AnswerMaker(unsigned seed) : random_(seed) {}

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  // A JSON value for a delay, and the delay it should read as (none: the default).
  std::pair<std::string, std::optional<int>> Delay() {
    switch (Pick(8)) {
      case 0: {
        const int seconds = std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(random_);
        return {std::to_string(seconds), seconds};
      }
      case 1: {
        const int seconds = Pick(7200);
        return {std::to_string(seconds), seconds};
      }
      case 2: return {std::to_string(std::int64_t{INT_MAX} + 1 + Pick(1000)), std::nullopt};
      case 3: return {std::to_string(std::int64_t{INT_MIN} - 1 - Pick(1000)), std::nullopt};
      case 4: return {std::to_string(Pick(100)) + ".5", std::nullopt};
      case 5: return {"\"" + std::to_string(Pick(100)) + "\"", std::nullopt};
      case 6: return {Pick(2) ? "true" : "null", std::nullopt};
      default: return {"[" + std::to_string(Pick(100)) + "]", std::nullopt};
    }
  }
  // Another member, so the delays sit among others.
  std::string Noise() {
    static const std::vector<std::string> kMembers = {
        R"("buttIfShow":true)", R"("buttDelayTime":2.5)", R"("nativeRefTime":-3)", R"("msg":"x")",
        R"("extra":{"xiaXiangTime":1})", R"("list":[1,2,{"a":null}])", R"("adButtMaxCount":18446744073709551615)"};
    return kMembers[static_cast<std::size_t>(Pick(static_cast<int>(kMembers.size())))];
  }
  // The text cut short, or with a few bytes changed.
  std::string Damaged(std::string text) {
    if (Pick(2)) return text.substr(0, static_cast<std::size_t>(Pick(static_cast<int>(text.size()) + 1)));
    for (int n = 1 + Pick(4); n > 0; --n)
      text[static_cast<std::size_t>(Pick(static_cast<int>(text.size())))] = static_cast<char>(Pick(256));
    return text;
  }

 private:
  std::mt19937 random_;
};

TEST(AdParamFuzz, SeededRandomAnswersReadAsTheirDelaysOrTheDefaults) {
  AnswerMaker make(20261227);
  for (int i = 0; i < kParamCases; ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const auto [xiaXiangText, xiaXiang] = make.Delay();
    const auto [yiWaiText, yiWai] = make.Delay();
    const std::string text = R"({"act":1,"data":{)" + make.Noise() + R"(,"xiaXiangTime":)" + xiaXiangText +
                             R"(,"yiWaiTime":)" + yiWaiText + "," + make.Noise() + R"(},"msg":"ok"})";
    const auto param = AdParam::FromJson(text);
    ASSERT_TRUE(param.has_value()) << text;
    EXPECT_EQ(param->data.xiaXiangTime, xiaXiang.value_or(120)) << text;
    EXPECT_EQ(param->data.yiWaiTime, yiWai.value_or(120)) << text;

    // Whatever a damaged copy reads as, the reader stays within its bounds.
    AdParam::FromJson(make.Damaged(text));
  }
}

}  // namespace
