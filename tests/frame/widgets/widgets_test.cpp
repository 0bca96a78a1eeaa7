// The pointer listener, the edge-snapping element and the own-address lookup.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_root.h"
#include "engine/world.h"
#include "frame/widgets/event_trigger_listener.h"
#include "frame/widgets/floating_graphic.h"
#include "frame/widgets/network_utils.h"
#include "tests/frame/support/fresh_game.h"

namespace {

using engine::Vector2;

// Resets the game on both sides of a test, so nothing is carried in from an earlier test or left
// for a later one.
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  void TearDown() override { FreshGame(); }
  static void Frame() { engine::FrameLoop::Step(1.0f / 60); }
};

// Get adds a listener on the first call and finds the same one on the second. Remove must also
// accept an object that has no listener.
TEST_F(Widgets, ListenerIsAddedOnceAndRemovedQuietly) {
  engine::GameObject* go = engine::World::CreateObject("Go");
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  ASSERT_NE(listener, nullptr);
  EXPECT_TRUE(listener->OnGlimmerClick.has_value());
  EXPECT_EQ(EventTriggerListener::Get(go), listener);
  EXPECT_EQ(go->GetComponentsInChildren<EventTriggerListener>().size(), 1u);
  EventTriggerListener::Remove(engine::World::CreateObject("Other"));
  EventTriggerListener::Remove(go);
  // The lookup is made after a frame, so the test does not demand that the component vanish within
  // the Remove call itself.
  Frame();
  EXPECT_EQ(go->GetComponent<EventTriggerListener>(), nullptr);
}

TEST_F(Widgets, EveryPointerEventReachesItsCallback) {
  engine::GameObject* go = engine::World::CreateObject("Go");
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  std::vector<std::string> heard;
  int glimmer = 0;
  listener->OnGlimmerClick->AddListener([&] { ++glimmer; });
  listener->OnClick = nullptr;
  listener->OnPointerClick({});  // unset OnClick: the glimmer event still comes
  EXPECT_EQ(glimmer, 1);
  // Builds a handler that records its name, or "wrong object" if the listener passes on a sender
  // other than go. The name is captured by value because the handler outlives this call; heard is
  // captured by reference so that the handlers all write to one list.
  const auto note = [&](const char* name) {
    return [&heard, name, go](engine::GameObject* from, const engine::PointerEventData&) {
      heard.push_back(from == go ? name : "wrong object");
    };
  };
  listener->OnClick = note("click");
  listener->OnEnter = note("enter");
  listener->OnExit = note("exit");
  listener->OnDragging = note("drag");
  listener->OnBeginDragging = note("begin");
  listener->OnEndDragging = note("end");
  listener->OnInitializePotentialDragging = note("potential");
  listener->SetCommonClick(note("down"), note("up"));
  listener->OnPointerDown({});
  listener->OnInitializePotentialDrag({});
  listener->OnBeginDrag({});
  listener->OnDrag({});
  listener->OnEndDrag({});
  listener->OnPointerUp({});
  listener->OnPointerClick({});
  listener->OnPointerEnter({});
  listener->OnPointerExit({});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "potential", "begin", "drag", "end", "up", "click", "enter",
                                             "exit"}));
  // One glimmer from the click without OnClick, one from the click with it.
  EXPECT_EQ(glimmer, 2);
  // The nine entries so far plus "up again" make ten. Had the old pair stayed, "down" and "up"
  // would have been heard again, making twelve; the null down handler is simply skipped.
  listener->SetCommonClick(nullptr, note("up again"));  // replaces, not adds
  listener->OnPointerDown({});
  listener->OnPointerUp({});
  EXPECT_EQ(heard.back(), "up again");
  EXPECT_EQ(heard.size(), 10u);
}

// Here the callbacks are reached through injected touches and frame steps instead of direct calls,
// so the order in which events are sent is tested too.
TEST_F(Widgets, TheEventSystemTellsEnterExitAndPotentialDrags) {
  engine::UiRoot* root = engine::UiRoot::Create("Root", 0, 0);
  engine::GameObject* button = engine::World::CreateObject("Button", root->Layer(0));
  engine::RectTransform::Of(*button)->setSizeDelta({200, 200});
  button->AddComponent<engine::Image>();
  std::vector<std::string> heard;
  EventTriggerListener* listener = EventTriggerListener::Get(button);
  listener->OnEnter = [&](engine::GameObject*, const engine::PointerEventData&) { heard.push_back("enter"); };
  listener->OnExit = [&](engine::GameObject*, const engine::PointerEventData&) { heard.push_back("exit"); };
  listener->OnInitializePotentialDragging = [&](engine::GameObject*, const engine::PointerEventData&) {
    heard.push_back("potential");
  };
  listener->OnClick = [&](engine::GameObject*, const engine::PointerEventData&) { heard.push_back("click"); };
  // The middle of a 1080 by 1920 screen. The button is 200 wide and high around it, reaching from
  // 440 to 640 across and from 860 to 1060 in height, so the later touch at (10, 10) misses it.
  const Vector2 centre{540, 960};
  engine::Input::InjectTouchDown(0, centre);
  Frame();
  engine::Input::InjectTouchUp(0, centre);
  Frame();
  // A full press and release off the button must add no second click or potential drag; the exit
  // is the last thing heard.
  engine::Input::InjectTouchDown(0, {10, 10});
  Frame();
  engine::Input::InjectTouchUp(0, {10, 10});
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "potential", "click", "exit"}));
}

// An element inside a 1080 by 1920 parent. Positions count from the parent's middle, so its edges
// lie at x = -540 and 540 and at y = -960 and 960. The four callbacks write the edge reached into
// edges.
class Floating : public Widgets {
 protected:
  void SetUp() override {
    // Must come first: it resets the game, and the objects below have to be created after that.
    Widgets::SetUp();
    parent = engine::World::CreateObject("Parent");
    engine::RectTransform::Of(*parent)->setSizeDelta({1080, 1920});
    element = engine::World::CreateObject("Element", parent);
    engine::RectTransform::Of(*element)->setSizeDelta({100, 100});
    floating = element->AddComponent<FloatingGraphic>();
    floating->OnAdhereLeft = [this](engine::RectTransform&) { edges.push_back("left"); };
    floating->OnAdhereRight = [this](engine::RectTransform&) { edges.push_back("right"); };
    floating->OnAdhereUp = [this](engine::RectTransform&) { edges.push_back("up"); };
    floating->OnAdhereDown = [this](engine::RectTransform&) { edges.push_back("down"); };
  }
  // Puts the element at p, ends a drag there and steps two frames, because the snap is not done
  // within OnEndDrag. Returns where the element came to rest.
  Vector2 SnapFrom(Vector2 p) {
    engine::RectTransform::Of(*element)->setAnchoredPosition(p);
    floating->OnEndDrag({});
    Frame();
    Frame();
    return engine::RectTransform::Of(*element)->anchoredPosition();
  }
  engine::GameObject* parent = nullptr;
  engine::GameObject* element = nullptr;
  FloatingGraphic* floating = nullptr;
  std::vector<std::string> edges;
};

TEST_F(Floating, SnapsToTheNearerEdgeAfterAFrame) {
  Frame();  // starts: its own snap lands a frame later
  Frame();
  EXPECT_EQ(edges, std::vector<std::string>{"left"});
  // Only the coordinate towards the chosen edge changes. From (100, 700) the top is 960 - 700 =
  // 260 away and the right side 540 - 100 = 440, so the element goes up and keeps x = 100.
  const struct {
    Vector2 from, to;
    const char* edge;
  } cases[] = {
      {{-100, 50}, {-540, 50}, "left"},
      {{0, -900}, {0, -960}, "down"},
      {{300, 200}, {540, 200}, "right"},
      {{100, 700}, {100, 960}, "up"},
      {{480, 900}, {540, 900}, "right"},  // 60 to the side, 60 to the top: a tie goes to the side
  };
  for (const auto& c : cases) {
    // Drops the edges of earlier snaps, so that the comparison below also proves that just one
    // callback fired for this case.
    edges.clear();
    const Vector2 to = SnapFrom(c.from);
    EXPECT_EQ(to, c.to) << c.edge;
    EXPECT_EQ(edges, std::vector<std::string>{c.edge});
  }
  // The offsets move the resting place inwards: -540 + 20 = -520 at the left edge and -960 + 30 =
  // -930 at the bottom.
  floating->offset = {20, -30, -20, 30};
  EXPECT_EQ(SnapFrom({-100, 50}), (Vector2{-520, 50}));
  EXPECT_EQ(SnapFrom({0, -900}), (Vector2{0, -930}));
}

TEST_F(Floating, DragsByThePointerAndWaitsAFrame) {
  // Lets the snap made at the start finish; otherwise it could move the element in the middle of
  // the checks below.
  Frame();
  Frame();
  engine::RectTransform::Of(*element)->setAnchoredPosition({0, 0});
  // The third field is the pointer's movement, added to the position at once: (0, 0) becomes (30,
  // -10) without a frame step.
  floating->OnDrag({{}, {}, {30, -10}});
  EXPECT_EQ(engine::RectTransform::Of(*element)->anchoredPosition(), (Vector2{30, -10}));
  floating->OnDrag({{}, {}, {0, 0}});
  engine::RectTransform::Of(*element)->setAnchoredPosition({-100, 50});
  floating->OnEndDrag({});
  EXPECT_EQ(engine::RectTransform::Of(*element)->anchoredPosition(), (Vector2{-100, 50}));  // not yet
  Frame();
  Frame();
  EXPECT_EQ(engine::RectTransform::Of(*element)->anchoredPosition(), (Vector2{-540, 50}));
  int potential = 0;
  floating->OnPotentialDrag = [&](const engine::PointerEventData&) { ++potential; };
  floating->OnInitializePotentialDrag({});
  EXPECT_EQ(potential, 1);
}

TEST(NetWorkUtils, TheLastAddressOfTheFamilyWins) {
  using F = NetWorkUtils::ADDRESSFAM;
  const std::vector<NetWorkUtils::InterfaceAddress> wifiThenLoopback = {
      {F::IPv4, "192.168.1.20"}, {F::IPv6, "fe80::1"}, {F::IPv4, "127.0.0.1"}, {F::IPv6, "::1"}};
  EXPECT_EQ(NetWorkUtils::LastOfFamily(F::IPv4, wifiThenLoopback), "127.0.0.1");
  EXPECT_EQ(NetWorkUtils::LastOfFamily(F::IPv6, wifiThenLoopback), "::1");
  EXPECT_EQ(NetWorkUtils::LastOfFamily(F::IPv4, {}), "");

  // The address depends on the machine, so the test checks only that there is one and that
  // inet_pton accepts it as IPv4, which it reports by returning 1. The ASSERT guards the
  // dereferences that follow.
  const std::optional<std::string> own = NetWorkUtils::GetIP(F::IPv4);
  ASSERT_TRUE(own.has_value());
  in_addr parsed{};
  EXPECT_EQ(inet_pton(AF_INET, own->c_str(), &parsed), 1) << *own;
}

}  // namespace
