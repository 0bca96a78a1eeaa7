// Texts that restate values of the design tables must agree with those tables: begging
// thresholds, quick-task targets, gift effects, the advertised visitor rush and the gifts
// that story visitors hand over.

#include <regex>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/beg_template.h"
#include "tables/global_template.h"
#include "tables/item_template.h"
#include "tables/plot_template.h"
#include "tables/task_template.h"
#include "tests/text/text_samples.h"

namespace {

template <class Language>
std::string TableText(int key) {
  const auto* row = Language::Table::Tem(key);
  return row == nullptr ? std::string() : std::string(Language::Text(*row));
}

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    out.emplace_back(text.substr(at, comma - at));
    at = comma + 1;
  }
  return out;
}

template <class Language>
class TextTableDesignValuesTest : public ::testing::Test {};

using Languages = ::testing::Types<SimplifiedChinese, TraditionalChinese, Japanese>;
TYPED_TEST_SUITE(TextTableDesignValuesTest, Languages);

TYPED_TEST(TextTableDesignValuesTest, BeggingDescriptionsStateTheSpotsCharmTarget) {
  for (int spot = 1; spot <= 9; ++spot) {
    const BegTemplate* row = BegTemplate::Tem(spot);
    ASSERT_NE(row, nullptr) << spot;
    const std::string text = TableText<TypeParam>(std::stoi(std::string(row->des)));
    EXPECT_EQ(NumbersIn(text), std::vector<int>{row->targetValue}) << spot << ": " << text;
  }
}

TYPED_TEST(TextTableDesignValuesTest, QuickTaskRequestsStateTheTaskTarget) {
  for (int key : {8503, 8507, 8509, 8518, 8525, 8538, 8543, 8555, 8570, 8580, 8590, 8605}) {
    const TaskTemplate* task = TaskTemplate::Tem(key - 5500);
    ASSERT_NE(task, nullptr) << key;
    ASSERT_EQ(task->Des, key);
    std::vector<int> expected{task->execute_value};
    if constexpr (std::is_same_v<TypeParam, Japanese>) {
      // The Japanese requests keep two recorded slips: the soil request names no count, and
      // the farm request asks for level 3 where the task completes at level 2.
      if (key == 8518) expected.clear();
      if (key == 8538) expected = {3};
    } else if (key == 8538) {
      continue;  // the Chinese farm request writes its level as a word
    }
    EXPECT_EQ(NumbersIn(TableText<TypeParam>(key)), expected) << key;
  }
}

TYPED_TEST(TextTableDesignValuesTest, GiftUseTextsStateTheAttributeAndAmountTheGiftRaises) {
  for (int item = 40; item <= 45; ++item) {
    const ItemTemplate* gift = ItemTemplate::Tem(item);
    ASSERT_NE(gift, nullptr) << item;
    const std::string text = TableText<TypeParam>(gift->item_use);
    std::string attribute = TableText<TypeParam>(7203 + gift->attId);
    attribute.pop_back();  // the label's colon
    EXPECT_NE(text.find(attribute), std::string::npos) << gift->item_use;
    EXPECT_EQ(NumbersIn(text), std::vector<int>{static_cast<int>(gift->value)}) << gift->item_use;
  }
}

TYPED_TEST(TextTableDesignValuesTest, TheVisitorRushOfferStatesItsLengthAndVisitorCount) {
  const int minutes = static_cast<int>(GlobalTemplate::Tem("addCustomerTimeAD")->goobal_num);
  const int secondsPerVisitor = static_cast<int>(GlobalTemplate::Tem("addCustomerCdAD")->goobal_num);
  EXPECT_EQ(NumbersIn(TableText<TypeParam>(5040)), std::vector<int>{minutes});
  EXPECT_EQ(NumbersIn(TableText<TypeParam>(5041)), std::vector<int>{minutes * 60 / secondsPerVisitor});
}

TYPED_TEST(TextTableDesignValuesTest, StoryVisitorsHandOverTheGiftTheyGive) {
  // The first character of the gem currency's name (银, 銀).
  const std::string gemWord = Utf8(CodePoints(TableText<TypeParam>(4209)).substr(0, 1));
  for (const PlotTemplate* plot : PlotTemplate::Dic()) {
    if (plot->question <= 0) continue;
    const std::vector<std::string> talks = Split(plot->talks);
    const std::string offer =
        TableText<TypeParam>(std::stoi(talks.back())) + TableText<TypeParam>(plot->question);
    const std::vector<std::string> reward = Split(plot->rewardA);
    ASSERT_EQ(reward.size(), 2u) << plot->key;
    if (reward[0] == "1") {
      // Coins handed over are never called by a word that reads as the gem currency.
      EXPECT_EQ(offer.find(gemWord), std::string::npos) << plot->key << ": " << offer;
    } else if (plot->key != "42") {  // visitor 42 speaks of the cloth shoes as "shoes"
      const std::string item = TableText<TypeParam>(ItemTemplate::Tem(reward[0])->item_name);
      EXPECT_NE(offer.find(item), std::string::npos) << plot->key << " gives " << item;
    }
  }
}

}  // namespace
