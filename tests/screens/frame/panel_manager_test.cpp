/*
 * Drives the panel manager through its public calls and compares what comes back: the pointers,
 * the registry, the children of a layer and the steps the panels logged. The test panels write
 * their steps with the value of their data into one shared list, so a test clears Steps() before
 * the part it wants to measure. Closing forgets a panel at once, but its object lives on until the
 * frame ends; a test that counts layer children after a close therefore runs a frame first. Times
 * are simulated through the harness.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_root.h"
#include "panel_fixture.h"
#include "frame/save/user_data_manager.h"
#include "screens/hud/ui_hud_panel.h"
#include "screens/frame/main/ui_main_panel.h"

using engine::Vector3;

namespace {

// Reads the x scale alone, from the child the pop-in animates. The panel must have an "Offset"
// child, since the result of Find is used unchecked.
float OffsetScale(const Panel& panel) { return panel.gameObject().Find("Offset")->transform().localScale().x; }

}  // namespace

TEST_F(PanelTest, OpeningBuildsThePanelFromItsTemplateAndRunsItsSteps) {
  TestPopPanel* panel = Panels().Open<TestPopPanel>(0, Data(1));
  ASSERT_NE(panel, nullptr);
  // The 1 in each step is the value of Data(1): the data is already in place when the set-up step
  // runs.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"setup 1", "open 1", "show 1"}));
  EXPECT_EQ(Panels().Get<TestPopPanel>(), panel);
  EXPECT_EQ(Panels().Get("TestPopPanel"), panel);
  EXPECT_EQ(panel->className(), "TestPopPanel");
  EXPECT_EQ(panel->gameObject().parent(), Panels().Root().Layer(0));
  EXPECT_TRUE(panel->isShown());

  // Stretched over its layer, which covers the screen.
  const auto corners = engine::RectTransform::Of(panel->gameObject())->GetWorldCorners();
  // Corner 0 is the origin and corner 2 the one opposite, so the two together fix the whole 1080
  // by 1920 rectangle.
  EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(corners[2], (Vector3{1080, 1920, 0}));

  TestPlainPanel* plain = Panels().Open<TestPlainPanel>(PanelLayer::Front);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->gameObject().name(), "TestPlainPanel") << "named after its class, whatever the template says";
  EXPECT_EQ(plain->layer(), PanelLayer::Front);
  EXPECT_EQ(plain->data().value, 7) << "opened without data: an empty one of its own class";
  // Comparing vectors also fixes the order: the registry lists panels as they were opened.
  EXPECT_EQ(Panels().Registered(), (std::vector<Panel*>{panel, plain}));
}

TEST_F(PanelTest, ASecondOpeningReusesTheInstanceWithItsFirstData) {
  TestPopPanel* first = Panels().Open<TestPopPanel>(0, Data(1), true);
  // The pop-in lasts 0.2 s, so after half a second Offset stands at 1. A replay on the second
  // opening would put it back to 0 and show up below.
  harness.Seconds(0.5f);
  Panels().Hide<TestPopPanel>();
  Steps().clear();
  // Asks for another layer and other data on purpose. A registered panel keeps its own, hence
  // "open 1" and layer 0 below.
  TestPopPanel* second = Panels().Open<TestPopPanel>(PanelLayer::Front, Data(2), true);
  EXPECT_EQ(second, first);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"open 1", "show 1"})) << "no second set-up; the first data stays";
  EXPECT_EQ(first->layer(), 0);
  EXPECT_FLOAT_EQ(OffsetScale(*first), 1) << "the pop-in does not play again";
  EXPECT_EQ(Panels().Root().Layer(0)->childCount(), 1);
}

TEST_F(PanelTest, CloseThenOpenStartsAfreshWithTheNewData) {
  TestPopPanel* first = Panels().Open<TestPopPanel>(0, Data(1));
  // Marks this instance: a reused object would still read "changed", while a newly built one reads
  // 7001.
  first->gameObject().Find("Offset/Title")->GetComponent<engine::Text>()->setText("changed");
  Panels().Close<TestPopPanel>();
  EXPECT_EQ(Panels().Get<TestPopPanel>(), nullptr) << "forgotten at once";
  EXPECT_EQ(Steps().back(), "close 1");
  // Lets the closed object really go; before the frame ends it would still count among the layer's
  // children.
  harness.Frames(1);
  Steps().clear();
  TestPopPanel* second = Panels().Open<TestPopPanel>(0, Data(2));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"setup 2", "open 2", "show 2"}));
  EXPECT_EQ(second->gameObject().Find("Offset/Title")->GetComponent<engine::Text>()->text(), "7001");
  EXPECT_EQ(Panels().Root().Layer(0)->childCount(), 1) << "the first instance is gone";

  Panels().Close<TestPlainPanel>();  // not open: nothing happens
  Panels().Close("NoSuchPanel");
}

TEST_F(PanelTest, DataOfAnotherClassGivesAnEmptyDataObject) {
  TestPopPanel* panel = Panels().Open<TestPopPanel>(0, std::make_shared<OtherData>());
  // 7 is the value an empty data object of the panel's own class starts with, the same as when no
  // data is given.
  EXPECT_EQ(panel->data().value, 7);
}

TEST_F(PanelTest, ThePopInScalesTheOffsetInAndWarnsWithoutOne) {
  TestPopPanel* panel = Panels().Open<TestPopPanel>(0, nullptr, true);
  // The scale starts at 0 and reaches 1 in 0.2 s, so it is 0.5 after the first 0.1 s.
  EXPECT_FLOAT_EQ(OffsetScale(*panel), 0);
  harness.Seconds(0.1f);
  EXPECT_NEAR(OffsetScale(*panel), 0.5f, 1e-4f);
  harness.Seconds(0.1f);
  EXPECT_FLOAT_EQ(OffsetScale(*panel), 1);

  EXPECT_NE(Panels().Open<TestPlainPanel>(0, nullptr, true), nullptr) << "opens without the pop-in";
  // The plain panel has no Offset child to scale, so the request costs one warning and the panel
  // still opens.
  EXPECT_EQ(CountLogged("Dont find Offset in openning panel with tween! "), 1);
}

TEST_F(PanelTest, HideAllExceptKeepsTheHomePanels) {
  UserDataManager::instance().SetMyUserData(UserData{});  // the main screen draws from the record
  Panels().Open<UIMainPanel>();
  Panels().Open<UIHudPanel>(PanelLayer::Hud);
  TestPopPanel* bag = Panels().Open<TestPopPanel>(0, Data(3));
  Panels().Open<TestPlainPanel>();
  // Hidden beforehand, so HideAllExcept also meets a panel with nothing left to hide.
  Panels().Hide<TestPlainPanel>();
  Steps().clear();

  Panels().HideAllExcept(PanelManager::kHomePanels);
  EXPECT_FALSE(bag->isShown());
  // The bag's own hide is the one step logged: the home panels are skipped and the plain panel
  // adds nothing.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"hide 3"}));
  EXPECT_TRUE(Panels().Get<UIMainPanel>()->isShown());
  EXPECT_TRUE(Panels().Get<UIHudPanel>()->isShown());
  EXPECT_EQ(Panels().Get<TestPopPanel>(), bag) << "hidden, still registered";
  EXPECT_EQ(Panels().Open<TestPopPanel>(), bag) << "the same bag comes back";
  EXPECT_TRUE(bag->isShown());
}

TEST_F(PanelTest, ShowHideAndReopenRunTheirSteps) {
  TestPopPanel* panel = Panels().Open<TestPopPanel>(0, Data(4));
  Steps().clear();
  Panels().Hide<TestPopPanel>();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  Panels().Reopen<TestPopPanel>();
  Panels().Show<TestPopPanel>();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  // Reopen and Show together log one reopen and one show. Neither runs the set-up or open step
  // again.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"hide 4", "reopen 4", "show 4"}));
  Panels().Show<TestPlainPanel>();  // not registered: nothing
  EXPECT_EQ(Panels().Get<TestPlainPanel>(), nullptr);
}

TEST_F(PanelTest, APanelClosesItselfFromItsButton) {
  TestPopPanel* panel = Panels().Open<TestPopPanel>(0, Data(5));
  ASSERT_NE(panel, nullptr);
  // The offsets count from the middle of the screen (540, 960), so the tap lands at (840, 260), on
  // the panel's close button.
  harness.Tap(540 + 300, 960 - 700);
  EXPECT_EQ(Panels().Get<TestPopPanel>(), nullptr);
  EXPECT_EQ(Steps().back(), "close 5");
  EXPECT_EQ(Panels().Root().Layer(0)->childCount(), 0) << "destroyed at the end of the frame";
}

TEST_F(PanelTest, HigherLayersAreHitFirst) {
  // The higher layer is opened first, so the hit order below cannot come from the order of
  // opening.
  Panels().Open<TestPlainPanel>(PanelLayer::Front);
  Panels().Open<TestPopPanel>(PanelLayer::Lowest);
  const auto hits = engine::EventSystem::RaycastAll({540, 960});
  ASSERT_GE(hits.size(), 2u);
  // Box belongs to the plain panel on Front, Bg to the pop panel on Lowest.
  EXPECT_EQ(hits.front().object->name(), "Box");
  EXPECT_EQ(hits.back().object->name(), "Bg");
}

// A panel whose object is already on its way out is never handed out again: the next
// opening in the same frame builds a new one.
TEST_F(PanelTest, APanelPendingDestructionIsReplacedByANewInstance) {
  TestPopPanel* first = Panels().Open<TestPopPanel>(0, Data(1));
  engine::World::Destroy(&first->gameObject());  // from outside, as a scene object
  // The object exists until the frame ends, but the lookup already treats it as gone.
  EXPECT_EQ(Panels().Get<TestPopPanel>(), nullptr);
  TestPopPanel* second = Panels().Open<TestPopPanel>(0, Data(2));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->data().value, 2);

  // The same with the manager's own Close. No frame runs in between, so the old object still holds
  // its memory and a different pointer really means a different panel.
  Panels().Close<TestPopPanel>();
  TestPopPanel* third = Panels().Open<TestPopPanel>(0, Data(3));
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, second);
  // The two earlier objects are destroyed here. Their going must not unregister the third panel,
  // which holds the same class name.
  harness.Frames(1);
  EXPECT_EQ(Panels().Get<TestPopPanel>(), third);
  EXPECT_EQ(Panels().Root().Layer(0)->childCount(), 1);
}

TEST_F(PanelTest, APanelThatClosesItselfInItsSetUpIsNotKept) {
  // A static flag, because the set-up runs inside Open, before the caller has an instance to set
  // anything on.
  TestQuitterPanel::closeInSetup = true;
  EXPECT_EQ(Panels().Open<TestQuitterPanel>(), nullptr);
  EXPECT_EQ(Panels().Get<TestQuitterPanel>(), nullptr);
  EXPECT_TRUE(Panels().Registered().empty());
  EXPECT_TRUE(Steps().empty()) << "no open step runs on a closed panel";
  harness.Frames(1);
  EXPECT_EQ(Panels().Root().Layer(0)->childCount(), 0);
}

TEST_F(PanelTest, EveryLayerFromTheLowestToTheHighestOpens) {
  // Tries the two ends of the range; an end without a layer object would log "no layer".
  for (const int layer : {PanelLayer::Lowest, PanelLayer::Highest}) {
    SCOPED_TRACE(layer);
    TestPlainPanel* panel = Panels().Open<TestPlainPanel>(layer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layer(), layer);
    EXPECT_EQ(panel->gameObject().parent(), Panels().Root().Layer(layer));
    // Needed before the next round: a panel still registered would be reused on its old layer.
    Panels().Close<TestPlainPanel>();
  }
  EXPECT_EQ(CountLogged("no layer"), 0);
}

TEST_F(PanelTest, BadOpeningsAreRefusedWithAReason) {
  EXPECT_EQ(Panels().Open<TestBrokenPanel>(), nullptr);
  EXPECT_EQ(CountLogged("unknown component type \"NoSuchThing\""), 1);
  EXPECT_EQ(Panels().Open("NoSuchPanel"), nullptr);
  EXPECT_EQ(CountLogged("\"NoSuchPanel\" is not registered"), 1);
  // With closeInSetup not set, this panel gets through its set-up and closes in the open step, and
  // Open returns null for that too.
  EXPECT_EQ(Panels().Open<TestQuitterPanel>(), nullptr) << "it closed itself in its open step";
  EXPECT_EQ(Panels().Get<TestQuitterPanel>(), nullptr);

  // An unknown layer is no refusal: the panel opens on layer 0 and the log names the layer asked
  // for.
  TestPlainPanel* plain = Panels().Open<TestPlainPanel>(9);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->layer(), 0);
  EXPECT_EQ(CountLogged("no layer 9"), 1);
}

TEST_F(PanelTest, TheInterfaceRootComesBackAfterASceneChange) {
  Panels().Open<TestPlainPanel>();
  // Takes down the interface root along with the panels, so the next Open has to build the root
  // again.
  engine::World::Clear();
  EXPECT_EQ(Panels().Get<TestPlainPanel>(), nullptr) << "the panel went with its scene";
  EXPECT_NE(Panels().Open<TestPlainPanel>(), nullptr);
  // Exactly one root: it was rebuilt, and not twice.
  EXPECT_EQ(engine::World::Roots().size(), 1u);
}

TEST_F(PanelTest, APanelTakenDownWithItsSceneRunsItsCloseStepOnce) {
  Panels().Open<TestPopPanel>(0, Data(6));
  engine::World::Clear();
  EXPECT_EQ(Steps().back(), "close 6") << "its event handlers go with it";

  Panels().Open<TestPopPanel>(0, Data(7));
  Panels().Close<TestPopPanel>();
  harness.Frames(1);
  // Close runs the step at once and the object is destroyed a frame later; that destruction must
  // not run it again.
  EXPECT_EQ(std::count(Steps().begin(), Steps().end(), "close 7"), 1) << "not again when the object goes";
}
