/*
 * Sends touches through the input queue and whole frames, then checks which object the event
 * system finds under a point and which buttons click. Small components declared here stand in for
 * game code: one filters hits, one records presses, one asks about the pointer in its update. The
 * Pointer fixture counts clicks per button. Points are screen pixels with y going up, and a node
 * at (0, 0) on the canvas is centred on (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/component_registry.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::Vector2;

namespace {

// The dark overlay of a tutorial step: it takes every tap except those inside its hole.
class HoleFilter : public engine::Component, public engine::RaycastFilter {
 public:
  engine::Handle<engine::RectTransform> hole;
  // True keeps the hit for the object carrying the filter; false lets it fall through to what lies
  // below. With no hole set, the object takes hits over its whole area.
  bool IsRaycastLocationValid(Vector2 p, const engine::InterfaceCamera*) const override {
    const engine::RectTransform* h = hole.get();
    return !h || !h->ContainsScreenPoint(p);
  }
};

// A long-press detector sitting beside a button: it hears the press and the release.
class PressWatcher : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  // Kept in order of arrival, so a test can check the sequence as well as the number of events.
  std::vector<std::string> heard;
  void OnPointerDown(const engine::PointerEventData&) override { heard.push_back("down"); }
  void OnPointerUp(const engine::PointerEventData&) override { heard.push_back("up"); }
};

// A rule on the map: in its update it asks whether the pointer is over the interface.
class OverInterfaceAsker : public engine::Component {
 public:
  bool over = false;
  // The answer is stored during the update because its timing matters: components update before
  // the event system handles the frame's touches, and a question asked after the frame could get a
  // different answer.
  void Update() override { over = EventSystem::current()->IsPointerOverGameObject(); }
};

// The position is the offset of the button's centre from its parent's centre. The Image is what a
// cast hits; with that graphic disabled the button is no longer found.
nlohmann::json ButtonNode(const std::string& name, Vector2 position, Vector2 size, nlohmann::json children = nlohmann::json::array()) {
  return Node(name,
              {{{"type", "RectTransform"}, {"anchoredPosition", {position.x, position.y}}, {"sizeDelta", {size.x, size.y}}},
               {{"type", "Image"}},
               {{"type", "Button"}}},
              std::move(children));
}

std::string TopName(Vector2 p) {
  const auto hits = EventSystem::RaycastAll(p);
  // The first hit is the topmost one. An empty name means that nothing takes the point.
  return hits.empty() ? "" : hits.front().object->name();
}

class Pointer : public UiTest {
 protected:
  // Returns an index to pass to count(), not a number of clicks. The object must carry a Button.
  int Clicks(GameObject& object) {
    auto* button = object.GetComponent<Button>();
    const int id = static_cast<int>(counters_.size());
    counters_.push_back(0);
    // The listener keeps the index and not a reference to the counter, since a later push_back may
    // move the vector's elements.
    button->onClick.AddListener([this, id] { ++counters_[static_cast<size_t>(id)]; });
    return id;
  }
  int count(int id) const { return counters_[static_cast<size_t>(id)]; }

 private:
  std::vector<int> counters_;
};

}  // namespace

TEST_F(Pointer, HitsTheTopmostTargetAndSkipsWhatTakesNoHits) {
  auto* canvas = MakeCanvas({ButtonNode("Under", {0, 0}, {400, 400}),
                             ButtonNode("Over", {0, 0}, {200, 200}),
                             Node("Glass", {{{"type", "RectTransform"}, {"stretch", true}}, {{"type", "Image"}, {"raycastTarget", false}}}),
                             ButtonNode("Off", {0, 0}, {100, 100})});
  canvas->Find("Off")->SetActive(false);
  // At the centre, Under (x 340..740) and Over (440..640) both take the point. Glass and Off come
  // later among the siblings and would lie above them, but one is no raycast target and the other
  // is inactive, which leaves two hits.
  EXPECT_EQ(TopName({540, 960}), "Over");
  EXPECT_EQ(EventSystem::RaycastAll({540, 960}).size(), 2u);
  // x = 690 is past Over's right edge at 640 and still inside Under, which ends at 740.
  EXPECT_EQ(TopName({540 + 150, 960}), "Under");
  EXPECT_EQ(TopName({10, 10}), "") << "the glass takes no hits";

  canvas->Find("Over")->GetComponent<engine::Graphic>()->setEnabled(false);
  EXPECT_EQ(TopName({540, 960}), "Under");
  // Off is the last sibling, so it goes on top as soon as it is active; a result kept from the
  // earlier casts would still say Under.
  canvas->Find("Off")->SetActive(true);
  EXPECT_EQ(TopName({540, 960}), "Off") << "shown after the casts before";
  canvas->Find("Off")->SetActive(false);

  // A canvas with a higher sorting order lies above the first one.
  auto* front = engine::World::Instantiate(
      {{"name", "Front"}, {"components", {{{"type", "Canvas"}, {"sortingOrder", 5}}}}, {"children", {ButtonNode("Cover", {0, 0}, {50, 50})}}});
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(TopName({540, 960}), "Cover");
}

TEST_F(Pointer, TheHoleOfAnOverlayPassesTapsToTheButtonUnderItAndNothingElse) {
  // Must come before MakeCanvas: the template names the type by its string, and an unregistered
  // type makes the whole build fail.
  engine::ComponentRegistry::Register<HoleFilter>("HoleFilter");
  auto* canvas = MakeCanvas({ButtonNode("Target", {0, 0}, {200, 100}), ButtonNode("Other", {0, 300}, {200, 100}),
                             Node("Overlay", {{{"type", "RectTransform"}, {"stretch", true}},
                                              {{"type", "Image"}, {"color", "#000000B0"}},
                                              {{"type", "HoleFilter"}}})});
  // The hole is the target's own rectangle, so the tests on the button's edges are also tests on
  // the hole's edges.
  canvas->Find("Overlay")->GetComponent<HoleFilter>()->hole =
      canvas->Find("Target")->GetComponent<engine::RectTransform>()->handle<engine::RectTransform>();
  const int target = Clicks(*canvas->Find("Target"));
  const int other = Clicks(*canvas->Find("Other"));

  // The target spans x 440..640, y 910..1010 on the screen.
  for (const Vector2 p : {Vector2{540, 960}, Vector2{440, 910}, Vector2{639.5f, 1009.5f}}) Tap(p);
  EXPECT_EQ(count(target), 3);
  // One pixel left of the hole, on its top edge, one pixel below it, and the centre of Other (960
  // + 300 = 1260). The lower and left edges belong to the hole, as (440, 910) clicked above, while
  // the top edge at 1010 does not.
  for (const Vector2 p : {Vector2{439, 960}, Vector2{540, 1010}, Vector2{540, 909}, Vector2{540, 1260}}) {
    Tap(p);
    EXPECT_EQ(TopName(p), "Overlay");
  }
  EXPECT_EQ(count(target), 3) << "one pixel outside the hole is the overlay's";
  EXPECT_EQ(count(other), 0);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  // No frame runs before the next question, so it is answered from the object found earlier. The
  // last tap was at (540, 1260), where Other lies as well; a new cast would hit Other and give
  // true.
  canvas->Find("Overlay")->SetActive(false);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject()) << "what was under the pointer is hidden now";
}

TEST_F(Pointer, AFingerThatTouchesDownElsewhereIsNoLongerOverTheButtonItLeft) {
  engine::ComponentRegistry::Register<OverInterfaceAsker>("OverInterfaceAsker");
  auto* canvas = MakeCanvas({ButtonNode("Button", {0, 0}, {200, 100})});
  auto* asker = canvas->AddComponent<OverInterfaceAsker>();
  Press({540, 960});
  // Press has already run one frame, but in it the asker updated before the touch was processed.
  // It takes a second frame for the asker to see the button.
  Frame();
  EXPECT_TRUE(asker->over) << "a finger held on the button is over it";
  Release({540, 960});

  // The rules ask in their update, before the interface has processed the new touch.
  Press({540, 200});
  EXPECT_FALSE(asker->over) << "the button under the old point says nothing of the new one";
  Release({540, 200});
}

TEST_F(Pointer, AClickIsAPressAndAReleaseOverTheSameButton) {
  auto* canvas = MakeCanvas({ButtonNode("A", {-300, 0}, {200, 200},
                                        {Node("Label", {{{"type", "RectTransform"}, {"sizeDelta", {100, 50}}}, {{"type", "Text"}, {"text", "go"}}})}),
                             ButtonNode("B", {300, 0}, {200, 200})});
  const int a = Clicks(*canvas->Find("A"));
  const int b = Clicks(*canvas->Find("B"));
  // The centres of the two buttons: 540 - 300 = 240 and 540 + 300 = 840. The label covers the
  // middle of A, so touches at overA land on the label first.
  const Vector2 overA{240, 960}, overB{840, 960};

  Tap(overA);
  EXPECT_EQ(count(a), 1) << "the label is part of the button";
  Press(overA);
  EXPECT_EQ(count(a), 1) << "nothing happens on the press alone";
  Release(overB);
  // The sum stays at the one click from the tap, so neither the button pressed nor the button
  // released over has gained one.
  EXPECT_EQ(count(a) + count(b), 1) << "released elsewhere: no click";
  Press(overA);
  // Each move runs a frame, so the event system does see the finger leave A before it returns.
  MoveTo(overB);
  MoveTo(overA);
  Release(overA);
  EXPECT_EQ(count(a), 2) << "came back before the release";

  // This flag stops clicks made by the pointer; it does not guard onClick itself, as the direct
  // call below shows.
  canvas->Find("A")->GetComponent<Button>()->setInteractable(false);
  Tap(overA);
  EXPECT_EQ(count(a), 2);
  canvas->Find("A")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(count(a), 3) << "invoking runs the listeners regardless";
}

TEST_F(Pointer, ADragInsideAScrollListCancelsTheClickOfTheButtonItStartedOn) {
  auto* canvas = MakeCanvas({Node(
      "List",
      {{{"type", "RectTransform"}, {"sizeDelta", {600, 400}}}, {{"type", "Image"}}, {{"type", "Mask"}},
       {{"type", "ScrollRect"}, {"content", "Content"}, {"horizontal", false}}},
      {Node("Content", {{{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 1000}}}},
            {ButtonNode("Row", {0, 400}, {600, 100}), ButtonNode("Far", {0, -400}, {600, 100})})})});
  const int row = Clicks(*canvas->Find("List/Content/Row"));
  // The list covers y 760..1160 and the content hangs from its top edge down to 160. The content's
  // centre is at 660, so Row is centred on 660 + 400 = 1060.
  const Vector2 onRow{540, 1160 - 100};
  Tap(onRow);
  EXPECT_EQ(count(row), 1);
  Press(onRow);
  // The finger ends at 1090, still over the row (1010..1110 before the drag), so only the drag can
  // be the reason for the lost click.
  MoveTo({540, 1160 - 100 + 30});
  Release({540, 1160 - 100 + 30});
  EXPECT_EQ(count(row), 1) << "dragged the list, not pressed the row";
  // Far is centred on 660 - 400 = 260, well below the list's lower edge at 760, so the Mask must
  // cut off hits as well as drawing.
  EXPECT_NE(TopName({540, 1160 - 900}), "Far") << "rows outside the viewport take no taps";
}

TEST_F(Pointer, EveryComponentOfThePressedObjectHearsThePointer) {
  // The watcher and the button share one object; the first component to handle the press must not
  // keep it from the other.
  engine::ComponentRegistry::Register<PressWatcher>("PressWatcher");
  auto* canvas = MakeCanvas({Node("Hold", {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}},
                                           {{"type", "Image"}}, {{"type", "PressWatcher"}}, {{"type", "Button"}}})});
  const int hold = Clicks(*canvas->Find("Hold"));
  Tap({540, 960});
  EXPECT_EQ(canvas->Find("Hold")->GetComponent<PressWatcher>()->heard, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(count(hold), 1) << "the button beside it still clicks";
}
