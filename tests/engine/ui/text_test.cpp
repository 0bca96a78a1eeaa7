/*
 * Checks how a label measures its text and when it counts as changed. Widths come from a built-in
 * estimate unless the host installs its own metrics, and the revision number moves only when the
 * text really differs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::Text;

namespace {

// The template must name the node "Label" and give it a Text component.
Text* MakeText(UiTest&, engine::GameObject* canvas) { return canvas->Find("Label")->GetComponent<Text>(); }

class FixedMetrics : public engine::FontMetrics {
 public:
  // One unit for each byte, whatever the font and size, so a result of this class cannot be
  // mistaken for the estimate.
  float LineWidth(std::string_view text, const std::string&, int) const override { return static_cast<float>(text.size()); }
  float LineHeight(const std::string&, int) const override { return 1; }
};

}  // namespace

TEST_F(UiTest, PreferredWidthIsTheWidestLineByTheEstimate) {
  auto* label = MakeText(*this, MakeCanvas({Node("Label", {{{"type", "Text"}, {"fontSize", 20}, {"alignment", "MiddleCenter"}}})}));
  const struct {
    const char* text;
    // Expected at font size 20, where a narrow character takes 10 and a full-width one 20. In the
    // fourth case "abcdef" decides with 6 * 10 = 60, and the carriage return adds nothing.
    float width;
  } cases[] = {
      {"abcd", 40},                           // half width each
      {"寺院", 40},                           // Chinese: full width
      {"\xe0\xb8\x81\xe0\xb8\xb4", 10},       // Thai consonant with a vowel mark above: one cell
      {"ab\nabcdef\r\nabc", 60},              // the widest line
      {"_", 10},
      {"\xff", 10},                           // a broken byte counts as one replacement character
  };
  for (const auto& c : cases) {
    label->setText(c.text);
    EXPECT_FLOAT_EQ(label->preferredWidth(), c.width) << c.text;
  }
  EXPECT_EQ(label->alignment(), engine::TextAnchor::MiddleCenter);

  engine::FontMetrics::Install(std::make_shared<FixedMetrics>());
  label->setText("abc");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 3) << "the host's metrics replace the estimate";
  // The metrics are shared by all labels, so they must not stay installed for later tests. EXPECT
  // macros do not leave the test, so this line also runs after a failed check.
  engine::FontMetrics::Install(nullptr);
}

TEST_F(UiTest, WritingTheSameTextIsNoChange) {
  auto* label = MakeText(*this, MakeCanvas({Node("Label", {{{"type", "Text"}, {"text", "a"}}})}));
  const unsigned start = label->revision();
  label->setText("a");
  EXPECT_EQ(label->revision(), start);
  label->setText("b");
  EXPECT_GT(label->revision(), start);
  const unsigned changed = label->revision();
  label->setText("");
  label->setText("");
  EXPECT_EQ(label->text(), "");
  // Two equal writes in a row add one step, not two.
  EXPECT_EQ(label->revision(), changed + 1);
}
