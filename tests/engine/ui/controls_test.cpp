/*
 * Checks the values, events and visuals of toggles, sliders and scrollbars, partly by simulated
 * pointer input and partly by direct calls. Listeners append to a vector, so a test sees the order
 * of events and also the absence of one. Pointer positions are screen pixels, and the tests count
 * on the middle of the canvas being at 540, 960.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event.h"
#include "ui_fixture.h"

using engine::Slider;
using engine::Toggle;
using engine::Vector2;

namespace {

// Builds a toggle whose paths are relative to itself: "Mark" is its child and ".." its parent, so
// the parent must carry the ToggleGroup. The mark ignores raycasts, leaving the toggle's own image
// to take the tap.
nlohmann::json ToggleNode(const std::string& name, float x, bool on) {
  return Node(name,
              {{{"type", "RectTransform"}, {"anchoredPosition", {x, 0}}, {"sizeDelta", {100, 100}}},
               {{"type", "Image"}},
               {{"type", "Toggle"}, {"isOn", on}, {"graphic", "Mark"}, {"group", ".."}}},
              {Node("Mark", {{{"type", "RectTransform"}}, {{"type", "Image"}, {"raycastTarget", false}}})});
}

}  // namespace

TEST(UiEventTest, AListenerCanRemoveItselfWhileTheCallRuns) {
  engine::UiEvent<int> event;
  std::vector<int> heard;
  // Declared ahead of the listener and captured by reference, because the id is known only after
  // AddListener returns.
  int once = 0;
  once = event.AddListener([&](int v) {
    heard.push_back(-v);
    event.RemoveListener(once);
  });
  event.AddListener([&](int v) { heard.push_back(v); });
  event.Invoke(1);
  event.Invoke(2);
  // The first call reaches both listeners in the order they were added, although the first removes
  // itself midway; the second call reaches only the one that is left.
  EXPECT_EQ(heard, (std::vector<int>{-1, 1, 2}));
  event.RemoveAllListeners();
  EXPECT_EQ(event.listenerCount(), 0);
}

TEST_F(UiTest, AGroupKeepsOneToggleOnAndItsMarkShowsIt) {
  auto* canvas = MakeCanvas({Node("Tabs", {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}}, {{"type", "ToggleGroup"}}},
                                  {ToggleNode("One", -200, true), ToggleNode("Two", 0, false), ToggleNode("Three", 200, false)})});
  auto* one = canvas->Find("Tabs/One")->GetComponent<Toggle>();
  auto* two = canvas->Find("Tabs/Two")->GetComponent<Toggle>();
  std::vector<std::string> changes;
  one->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "one on" : "one off"); });
  two->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "two on" : "two off"); });

  Tap({540, 960});  // Two
  EXPECT_TRUE(two->isOn());
  EXPECT_FALSE(one->isOn());
  // The toggle that loses its place reports before the one that takes it.
  EXPECT_EQ(changes, (std::vector<std::string>{"one off", "two on"}));
  EXPECT_FALSE(canvas->Find("Tabs/One/Mark")->GetComponent<engine::Graphic>()->enabled());
  EXPECT_TRUE(canvas->Find("Tabs/Two/Mark")->GetComponent<engine::Graphic>()->enabled());

  // Without allowSwitchOff, pressing the active toggle must not leave the group empty. Once it is
  // set below, the same press switches the toggle off.
  Tap({540, 960});
  EXPECT_TRUE(two->isOn()) << "the one that is on stays on";
  canvas->Find("Tabs")->GetComponent<engine::ToggleGroup>()->setAllowSwitchOff(true);
  two->Press();
  EXPECT_FALSE(two->isOn());
  EXPECT_EQ(changes.back(), "two off");

  const size_t heard = changes.size();
  // The state changes but no listener hears of it, so the count must stay put.
  one->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(one->isOn());
  EXPECT_EQ(changes.size(), heard);
}

TEST_F(UiTest, ASliderClampsRoundsAndFollowsThePointer) {
  auto* canvas = MakeCanvas({Node(
      "Amount",
      {{{"type", "RectTransform"}, {"sizeDelta", {1000, 40}}},
       {{"type", "Image"}},
       {{"type", "Slider"}, {"minValue", 1}, {"maxValue", 11}, {"wholeNumbers", true}, {"fillRect", "Fill"}, {"handleRect", "Handle"}}},
      {Node("Fill", {{{"type", "RectTransform"}}, {{"type", "Image"}}}), Node("Handle", {{{"type", "RectTransform"}, {"sizeDelta", {30, 0}}}})})});
  auto* slider = canvas->Find("Amount")->GetComponent<Slider>();
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  EXPECT_EQ(slider->value(), 1) << "clamped up to the minimum";
  // 3.4 rounds to 3 and is reported, 3.2 rounds to the same 3 and is not, and 40 is clamped to 11.
  slider->setValue(3.4f);
  slider->setValue(3.2f);
  slider->setValue(40);
  EXPECT_EQ(values, (std::vector<float>{3, 11})) << "rounded; an unchanged value is no event";

  // The slider is 1000 wide and centred on a 1080 canvas, so its left edge is at 40 and the number
  // added to 40 is the distance along it.
  Press({40 + 250, 960});
  EXPECT_EQ(slider->value(), 4) << "a quarter of the way: 1 + 10 / 4 = 3.5, rounded";
  // Dragging to 800 of 1000 gives 1 + 10 * 0.8 = 9.
  MoveTo({40 + 800, 960});
  Release({40 + 800, 960});
  EXPECT_EQ(slider->value(), 9);
  const auto* fill = engine::RectTransform::Of(*canvas->Find("Amount/Fill"));
  // The fill covers the same 0.8 of the 1000 units, while the handle moves with the value and
  // keeps its own width of 30.
  EXPECT_NEAR(fill->size().x, 800, 1e-3f);
  EXPECT_NEAR(engine::RectTransform::Of(*canvas->Find("Amount/Handle"))->size().x, 30, 1e-3f);
}

TEST_F(UiTest, AScrollbarSnapsToItsSteps) {
  auto* canvas = MakeCanvas({Node("Bar", {{{"type", "RectTransform"}, {"sizeDelta", {500, 30}}},
                                          {{"type", "Image"}},
                                          {{"type", "Scrollbar"}, {"numberOfSteps", 5}, {"size", 0.2}}})});
  auto* bar = canvas->Find("Bar")->GetComponent<engine::Scrollbar>();
  std::vector<float> values;
  bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // Five steps leave four gaps of 0.25. 0.3 snaps to 0.25, 0.26 snaps there again and is no event,
  // and 0.9 snaps to 1.
  bar->setValue(0.3f);
  bar->setValue(0.26f);
  bar->setValue(0.9f);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1}));
  // Zero steps turns snapping off, so 0.3 is kept as given; neither this change nor the silent set
  // adds an event.
  bar->setNumberOfSteps(0);
  bar->SetValueWithoutNotify(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.3f);
  EXPECT_EQ(values.size(), 2u);
}
