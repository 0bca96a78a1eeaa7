// The letter-by-letter dialogue line: its pace, the tap that finishes it, a hidden line
// that waits, and lines in scripts of more than one byte a character.
#include <string>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "screens/frame/typewriter_effect.h"
#include "tests/screens/frame/panel_fixture.h"

namespace {

class Typewriter : public PanelTest {
 protected:
  // A text with the effect, as a template writes it, at 60 frames a second.
  TypewriterEffect* Line(const std::string& words, float interval) {
    nlohmann::json node = {{"name", "Line"},
                           {"components", {{{"type", "RectTransform"}},
                                           {{"type", "Text"}, {"text", words}},
                                           {{"type", "TypewriterEffect"}, {"charsPerSecond", interval}}}}};
    line = engine::World::Instantiate(node, nullptr);
    text = line->GetComponent<engine::Text>();
    return line->GetComponent<TypewriterEffect>();
  }
  engine::GameObject* line = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(Typewriter, TypesOneCharacterAnIntervalThenShowsTheWholeLine) {
  TypewriterEffect* effect = Line("Namo", 0.25f);
  effect->StartEffect();
  EXPECT_EQ(text->text(), "") << "the line starts empty";
  EXPECT_TRUE(effect->IsTyping());
  const struct {
    float seconds;
    const char* shown;
  } steps[] = {{0.2f, ""}, {0.1f, "N"}, {0.25f, "Na"}, {0.25f, "Nam"}, {0.25f, "Namo"}};
  for (const auto& step : steps) {
    harness.Seconds(step.seconds);
    EXPECT_EQ(text->text(), step.shown) << "after " << step.seconds;
  }
  EXPECT_FALSE(effect->IsTyping()) << "the last character ends the effect";
  EXPECT_EQ(effect->currentPos, 0);
  harness.Seconds(1);
  EXPECT_EQ(text->text(), "Namo");
}

TEST_F(Typewriter, IntervalsBelowTheShortestAreRaisedToIt) {
  // 0.01 s would type a character every frame; it is raised to 0.05 s (three frames).
  TypewriterEffect* effect = Line("abcdef", 0.01f);
  effect->StartEffect();
  EXPECT_FLOAT_EQ(effect->charsPerSecond, TypewriterEffect::kShortestInterval);
  harness.Frames(3);
  EXPECT_EQ(text->text(), "a");
  harness.Frames(6);
  EXPECT_EQ(text->text(), "abc");
}

TEST_F(Typewriter, FinishingShowsTheWholeLineAtOnce) {
  TypewriterEffect* effect = Line("Peace be with you", 0.2f);
  effect->StartEffect();
  harness.Seconds(0.45f);
  ASSERT_EQ(text->text(), "Pe");
  effect->OnFinish();
  EXPECT_EQ(text->text(), "Peace be with you");
  EXPECT_FALSE(effect->IsTyping());
  harness.Seconds(1);
  EXPECT_EQ(text->text(), "Peace be with you") << "nothing types after the finish";
}

TEST_F(Typewriter, AHiddenLineWaitsAndAShownOneStartsActive) {
  TypewriterEffect* effect = Line("abc", 0.1f);
  line->SetActive(false);
  effect->StartEffect();
  EXPECT_TRUE(line->activeSelf()) << "starting shows the text's object";
  line->SetActive(false);
  harness.Seconds(1);
  EXPECT_EQ(text->text(), "") << "a hidden line is not advanced";
  line->SetActive(true);
  harness.Seconds(0.11f);
  EXPECT_EQ(text->text(), "a");
}

TEST_F(Typewriter, TypesWholeCharactersOfAnyScript) {
  const struct {
    const char* words;
    const char* firstTwo;
  } lines[] = {
      {"寺院の鐘", "寺院"},
      {"Chùa", "Ch"},
      {"Tiếng", "Ti"},
      {"\xff\xfe!", "\xff\xfe"},  // broken bytes count one character each, as they read
  };
  for (const auto& l : lines) {
    TypewriterEffect* effect = Line(l.words, 0.1f);
    effect->StartEffect();
    harness.Seconds(0.21f);
    EXPECT_EQ(text->text(), l.firstTwo) << l.words;
    effect->OnFinish();
    EXPECT_EQ(text->text(), l.words);
    engine::World::Destroy(line);
    harness.Frames(1);
  }
}

TEST_F(Typewriter, ALineBrokenOffLeavesItsPlaceAndAShorterNextLineStillEnds) {
  // The position is kept when an effect starts again over a line it had not finished.
  TypewriterEffect* effect = Line("abcdefgh", 0.1f);
  effect->StartEffect();
  harness.Seconds(0.55f);
  ASSERT_EQ(effect->currentPos, 5);
  text->setText("xy");
  effect->StartEffect();
  harness.Seconds(0.11f);
  EXPECT_FALSE(effect->IsTyping()) << "past the end of the shorter line it finishes";
  EXPECT_EQ(text->text(), "xy");
}

TEST_F(Typewriter, AnEmptyLineEndsAtTheFirstInterval) {
  TypewriterEffect* effect = Line("", 0.1f);
  effect->StartEffect();
  harness.Seconds(0.11f);
  EXPECT_FALSE(effect->IsTyping());
  EXPECT_EQ(text->text(), "");
}

}  // namespace
