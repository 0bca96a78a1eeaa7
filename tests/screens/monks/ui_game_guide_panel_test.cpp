// The tutorial panel: how a step opens and ends, the next step of its chain, the flags it
// sets, and the steps that a trigger or a stray tap must not end.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "screens/frame/typewriter_effect.h"
#include "screens/temple/ui_equipment_info_panel.h"
#include "screens/temple/ui_equipment_panel.h"
#include "screens/temple/ui_room_one_panel.h"
#include "tables/equipment_template.h"
#include "simulation/activities/guide/rect_guide_ctrl.h"
#include "tests/screens/monks/guide_fixture.h"

namespace {

void Press(Panel& panel, const char* path) { panel.Control<engine::Button>(path)->Press(); }

// Steps whose target lies on the room screen need it open first: step 12, for example, is refused
// and logged when this screen is missing.
void OpenRoomOne() {
  auto room = std::make_shared<UIRoomOnePanelData>();
  room->roomId = 1;
  PanelManager::instance().Open<UIRoomOnePanel>(0, room);
}

void OpenPurchaseOf(const char* equipment) {
  auto purchase = std::make_shared<UIEquipmentInfoPanelData>();
  purchase->myConfig = EquipmentTemplate::Tem(equipment);
  purchase->roomId = 1;
  PanelManager::instance().Open<UIEquipmentInfoPanel>(0, purchase);
}

}  // namespace

TEST_F(GuideTest, EachTriggerOpensTheFirstStepOfItsChain) {
  OpenRoomOne();  // step 18's coin button is on it
  // Each pair is a trigger and the step its chain begins with. No step is closed between rounds,
  // so from the second pair on the trigger also has to replace the step left open by the one
  // before.
  const std::pair<int, int> chains[] = {{1, 1}, {2, 6}, {3, 8}, {4, 18}};
  for (const auto& [trigger, first] : chains) {
    EXPECT_EQ(GuideManager::FirstStepOf(trigger), first) << trigger;
    Trigger(trigger);
    harness.Frames(1);
    EXPECT_EQ(StepKey(), first) << "trigger " << trigger << " replaces what was open";
    EXPECT_EQ(Step()->layer(), 5);
  }
  // Trigger 7 belongs to no chain. Step 18 is still open from the last round, so an unchanged key
  // shows that the trigger neither opened nor closed anything.
  Trigger(7);
  EXPECT_TRUE(log.Contains("(引导条件触发，但未找到相关的key)"));
  EXPECT_EQ(StepKey(), 18) << "an unknown trigger opens nothing";
}

TEST_F(GuideTest, ALineWaitsHalfASecondThenATapCompletesItAndTheNextEndsTheStep) {
  Trigger(1);
  harness.Frames(1);
  UIGameGuidePanel* step = Step();
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->FindControl("Frame")->activeSelf());
  EXPECT_TRUE(step->FindControl("BtnNext")->activeSelf());
  EXPECT_FALSE(step->FindControl("Arrow")->activeSelf()) << "a line has no pointer";
  EXPECT_FALSE(step->FindControl("Frame/LocalTextInfo")->activeSelf()) << "the line waits";

  // These two taps fall at about 0 s and 0.4 s, both inside the half-second wait. The further 0.2
  // s brings the step to about 0.6 s, when the line has started typing but is not finished.
  Press(*step, "BtnNext");
  harness.Seconds(0.4f);
  Press(*step, "BtnNext");
  EXPECT_EQ(StepKey(), 1) << "no tap within the first half second ends the line";

  harness.Seconds(0.2f);
  auto* typing = step->FindControl("Frame/LocalTextInfo")->GetComponent<TypewriterEffect>();
  auto* line = step->Control<engine::Text>("Frame/LocalTextInfo");
  ASSERT_TRUE(typing->IsTyping());
  Press(*step, "BtnNext");
  EXPECT_FALSE(typing->IsTyping());
  EXPECT_EQ(line->text(), Localization::Get("8900")) << "the tap shows the whole line";
  EXPECT_EQ(StepKey(), 1);

  Press(*step, "BtnNext");
  EXPECT_EQ(StepKey(), 0) << "the next tap ends the step";
  EXPECT_TRUE(PanelOpen("UIGameGuideMaskPanel")) << "the pause takes every tap";
  harness.Seconds(0.05f);
  EXPECT_EQ(StepKey(), 2) << "a line follows after 0.01 s";
  EXPECT_FALSE(PanelOpen("UIGameGuideMaskPanel"));
  // The finished step 1 has two records, while step 2, still open, has one.
  EXPECT_EQ(Analytics("newGuide"), (std::vector<std::string>{"1,1", "1,2", "2,1"}));
}

TEST_F(GuideTest, AStepEndingSetsTheTutorialsFlags) {
  struct Case {
    int key;
    bool step1, step2, step3, step4, fastTask;
  } cases[] = {
      {6, false, false, false, false, false},  // clears step 3 again
      {14, true, true, true, false, false},
      {21, false, false, true, true, true},
  };
  EventNotes notes;
  notes.Listen<EventUtil::onFlushFasttask, EventUtil::onGuideAllOK, EventUtil::onFlushWelfareRed>();
  for (const Case& c : cases) {
    // Each case starts from blank user data with step 3's flag and the welfare flag set. That
    // makes clearing visible: step 6 must turn step 3's flag off, and step 21 must leave it on but
    // turn the welfare flag off.
    Save().SetMyUserData(UserData{});
    Save().SetIsOkGuideStep3(true);
    Save().SetIsGetFirstFreeWelfare(true);
    if (c.key == 14) OpenPurchaseOf("10501");  // the step's buy button is on it
    Open(c.key);
    harness.Frames(1);
    // Ending the step by the event instead of a tap lets the same code serve steps that show a
    // line and steps that point at a button.
    EventMgr::Notify(EventUtil::onNotifyGuideEnd);
    EXPECT_EQ(Save().IsOkGuideStep1(), c.step1) << c.key;
    EXPECT_EQ(Save().IsOkGuideStep2(), c.step2) << c.key;
    EXPECT_EQ(Save().IsOkGuideStep3(), c.step3) << c.key;
    EXPECT_EQ(Save().IsOkGuideStep4(), c.step4) << c.key;
    EXPECT_EQ(Save().IsShowFastTask(), c.fastTask) << c.key;
    EXPECT_EQ(Save().IsGuideAllOK(), c.key == 21) << "set when step 21 opens";
    EXPECT_EQ(Save().IsGetFirstFreeWelfare(), c.key != 21) << c.key;
    // Half a second outlasts the pause between steps, so a planned next step opens now and is
    // closed below instead of appearing in the next case.
    harness.Seconds(0.5f);
    PanelManager::instance().Close<UIGameGuidePanel>();
  }
  // The notes are not cleared between cases, so these are totals over all three: each event was
  // sent by just one of them.
  EXPECT_EQ(notes.Count(EventUtil::onGuideAllOK), 1);
  EXPECT_EQ(notes.Count(EventUtil::onFlushWelfareRed), 1);
  EXPECT_EQ(notes.Count(EventUtil::onFlushFasttask), 1);
}

TEST_F(GuideTest, OnlyStepsAboveSevenLetTheFirstHallBeEntered) {
  for (const int key : {1, 5, 7, 8, 12}) {
    Open(key);
    // No frame is run after opening, so the flag has to be set by the opening itself. Keys 7 and 8
    // lie on either side of the limit.
    EXPECT_EQ(UserDataManager::IsCanEnterRoom, key > 7) << key;
    PanelManager::instance().Close<UIGameGuidePanel>();
  }
}

TEST_F(GuideTest, ATargetsTapEndsItsStepAfterTheButtonsOwnWork) {
  OpenRoomOne();
  Open(12);
  harness.Frames(1);
  UIGameGuidePanel* step = Step();
  ASSERT_NE(step, nullptr);
  const auto* overlay = step->FindControl("Mask")->GetComponent<RectGuideCtrl>();
  const auto* target = PanelManager::instance().Get("UIRoomOnePanel")->FindControl("Offset/Bot/BtnGrowup");
  EXPECT_EQ(overlay->Target.get(), target->GetComponent<engine::Image>()) << "the hole is cut around the build button";
  EXPECT_TRUE(step->FindControl("Arrow")->activeSelf());
  EXPECT_FALSE(step->FindControl("BtnNext")->activeSelf());
  EXPECT_EQ(step->Control<engine::Text>("Arrow/Hint/Text_Tips")->text(), Localization::Get("8910"));

  // The press goes to the room's own button, not to one on the tutorial panel. That single press
  // must both open the equipment screen and end step 12.
  Press(*PanelManager::instance().Get("UIRoomOnePanel"), "Offset/Bot/BtnGrowup");
  EXPECT_TRUE(PanelOpen("UIEquipmentPanel")) << "the button did its own work";
  EXPECT_EQ(StepKey(), 0) << "and the step ended";
  // 0.3 s falls short of the 0.4 s pause; the 0.2 s added below makes 0.5 s, by which time step 13
  // must be up.
  harness.Seconds(0.3f);
  EXPECT_EQ(StepKey(), 0) << "a pointer follows after 0.4 s";
  harness.Seconds(0.2f);
  EXPECT_EQ(StepKey(), 13);
}

TEST_F(GuideTest, AStepReplacedByATriggerLeavesNothingOnItsTarget) {
  OpenRoomOne();
  Open(19);
  harness.Frames(1);
  // Step 19 is replaced without having ended, so whatever it attached to its target has to be
  // removed by the replacement and not by the usual end of a step.
  Trigger(4);
  harness.Frames(1);
  ASSERT_EQ(StepKey(), 18);
  // The way back out was step 19's target; its tap must not end step 18.
  Press(*PanelManager::instance().Get("UIRoomOnePanel"), "Offset/Bot/BtnReturn");
  // Half a second is longer than either pause between steps, so a next step planned by mistake
  // would have opened before the check.
  harness.Seconds(0.5f);
  EXPECT_EQ(StepKey(), 18);
}

TEST_F(GuideTest, ATriggerInThePauseBetweenTwoStepsKeepsItsStep) {
  for (const int key : {4, 1}) {  // 4 → 5 waits 0.4 s, 1 → 2 waits 0.01 s
    Open(key);
    harness.Frames(1);
    EventMgr::Notify(EventUtil::onNotifyGuideEnd);
    ASSERT_EQ(StepKey(), 0) << key;
    // The trigger arrives after one step has ended and before the next has opened, while the
    // chain's follow-up is still waiting on its timer.
    Trigger(2);
    harness.Frames(1);
    ASSERT_EQ(StepKey(), 6) << key;
    // 0.6 s outlasts both the 0.4 s and the 0.01 s pause. A timer left running would by now have
    // put step 5 or step 2 in place of step 6.
    harness.Seconds(0.6f);
    EXPECT_EQ(StepKey(), 6) << "the chain's planned step was dropped, after step " << key;
    PanelManager::instance().Close<UIGameGuidePanel>();
  }
}

// Three failures with different results: an unknown key and a target screen that is not open leave
// no step behind, while an open screen that lacks the control logs the missing path and still
// keeps the step open.
TEST_F(GuideTest, StepsThatCannotBeShownSayWhy) {
  Open(99);
  EXPECT_TRUE(log.Contains("not found:99"));
  EXPECT_EQ(StepKey(), 0);
  Open(12);  // the room screen is not open
  EXPECT_TRUE(log.Contains("not found btnUrl:UIRoomOnePanel.key:12"));
  EXPECT_EQ(StepKey(), 0);
  // The shop of another room has no first cushion: the step stays, its hole where it was.
  auto shop = std::make_shared<UIEquipmentPanelData>();
  shop->roomId = 2;
  PanelManager::instance().Open<UIEquipmentPanel>(0, shop);
  Open(13);
  EXPECT_TRUE(log.Contains(
      "UIEquipmentPanel: no control \"Offset/Contents/Scroll View/Viewport/Content/key_10501/Scroll View/Viewport/Content/EqUnitClone\""));
  EXPECT_EQ(StepKey(), 13);
}
