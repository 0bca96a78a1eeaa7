// How a text is set to fit its box: shrunk down to its script's smallest size before it
// wraps, wrapped only between words and only where the box holds two lines, descriptions
// wrapped at their size, no character left alone on a line.
#include "hosts/desktop/text_fit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/font_metrics.h"

namespace temple::desktop {
namespace {

// The engine's estimate: a Chinese or Japanese character is as wide as the size, any
// other character half as wide; lines 1.25 of the size apart.
float Width(std::string_view line, int size) { return engine::EstimatedFontMetrics().LineWidth(line, "", size); }
float Pitch(int size) { return 1.25f * static_cast<float>(size); }

constexpr TypeFloors kFloors{24, 28, 26};

struct Set {
  int size;
  std::vector<std::string> lines;
};

Set Fit(std::string_view text, TextBox box, TypeFloors floors = kFloors) {
  const FittedText fitted = FitText(text, box, floors, Width, Pitch);
  Set set{fitted.fontSize, {}};
  for (const LineRange& line : fitted.lines) set.lines.emplace_back(text.substr(line.begin, line.end - line.begin));
  return set;
}

TEST(FitText, SetsEachKindOfBoxItsWay) {
  struct Case {
    const char* what;
    const char* text;
    TextBox box;
    int size;
    std::vector<std::string> lines;
  } cases[] = {
      {"a label that fits keeps its size", "未解锁", {136, 40, 24, true}, 24, {"未解锁"}},
      {"a label too wide shrinks on one line", "建设寺院", {140, 50, 40, true}, 35, {"建设寺院"}},
      {"a label stops shrinking at its script's floor and overruns",
       "平平无奇的僧人", {100, 50, 40, false}, 24, {"平平无奇的僧人"}},
      {"a box of two lines wraps between words, at the largest size that fits, only when one line will not",
       "平平无奇的僧人", {100, 64, 40, true}, 25, {"平平无奇", "的僧人"}},
      {"Vietnamese shrinks no further than its own floor", "Chưa mở khóa", {120, 40, 30, false}, 26,
       {"Chưa mở khóa"}},
      {"a description wraps at its size", "我们一起去寺庙看看吧", {200, 200, 40, true}, 40,
       {"我们一起去", "寺庙看看吧"}},
      {"without floors a text keeps its size and wraps where it can", "建设寺院", {140, 50, 40, true}, 40,
       {"建设寺", "院"}},
  };
  for (const Case& c : cases) {
    const bool floorless = std::string(c.what).starts_with("without floors");
    const Set set = Fit(c.text, c.box, floorless ? TypeFloors{} : kFloors);
    EXPECT_EQ(set.size, c.size) << c.what;
    EXPECT_EQ(set.lines, c.lines) << c.what;
  }
}

TEST(FitText, LeavesNoCharacterAloneOnALine) {
  // Eleven characters in a box ten wide would leave the last one alone.
  const Set set = Fit("一二三四五六七八九十百", {240, 400, 24, true});
  ASSERT_EQ(set.lines.size(), 2u);
  EXPECT_GT(set.lines.back().size(), std::string("百").size());
}

}  // namespace
}  // namespace temple::desktop
