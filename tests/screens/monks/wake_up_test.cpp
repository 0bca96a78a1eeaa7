// Waking monks by a video: one resting member at once, or ten minutes off the rest of
// every monk of the dormitory.
#include <memory>

#include "engine/time.h"
#include "engine/ui/text.h"
#include "screens/monks/ui_monk_panel.h"
#include "screens/monks/ui_wake_up_monk_panel.h"
#include "simulation/map/game_map.h"
#include "tests/screens/support/with_screens.h"

namespace {

class WakingMonks : public MonkScreensTest {
 protected:
  static UIWakeUpMonkPanel* OpenWake(int monk) {
    auto data = std::make_shared<UIWakeUpMonkPanelData>();
    data->MonkId = monk;
    return PanelManager::instance().Open<UIWakeUpMonkPanel>(0, std::move(data), true);
  }
  // Adds the monk already resting with this many seconds left. Tests read him back by id through
  // Monk instead of keeping the returned reference.
  static MonkData& Resting(int id, float seconds) {
    MonkData& monk = AddMonk(id);
    monk.state = MonkData::kResting;
    monk.sleepCountdown = seconds;
    return monk;
  }
};

TEST_F(WakingMonks, AWatchedVideoWakesTheRestingMonkAndClosesTheRoster) {
  Resting(2, 500);
  PanelManager::instance().Open<UIMonkPanel>(0);
  UIWakeUpMonkPanel* offer = OpenWake(2);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->Control<engine::Text>("Offset/Text_Des")->text(), Text("5052", {DutyManager::MonkName(2)}));
  // Both ways a video can end without a reward must leave the rest at 500 and the offer open.
  // Press also runs the harness for half a second so that the video can finish; that time does not
  // run down the rest, which Pass does.
  for (Outcome refused : {Outcome::NotEarned, Outcome::NoneReady}) {
    video->SetVideoOutcome(refused);
    Press(*offer, "Offset/BtnAD");
    EXPECT_FLOAT_EQ(Monk(2).sleepCountdown, 500);
    ASSERT_NE(Showing<UIWakeUpMonkPanel>(), nullptr) << "the offer stays open";
  }
  video->SetVideoOutcome(Outcome::Earned);
  Press(*offer, "Offset/BtnAD");
  // The reward does not free the monk directly: it leaves 0.01 s of rest, and the 0.02 s passed
  // below runs that out and changes his state to free.
  EXPECT_FLOAT_EQ(Monk(2).sleepCountdown, 0.01f);
  EXPECT_EQ(Showing<UIWakeUpMonkPanel>(), nullptr);
  EXPECT_EQ(Showing<UIMonkPanel>(), nullptr);
  Pass(0.02f);
  EXPECT_EQ(Monk(2).state, MonkData::kFree);
}

TEST_F(WakingMonks, AMonkWhoIsNoLongerRestingIsLeftAsHeIs) {
  Resting(3, 500);
  UIWakeUpMonkPanel* offer = OpenWake(3);
  ASSERT_NE(offer, nullptr);
  // A meal woke him and he went straight back to work while the video played.
  Monk(3).state = MonkData::kBusy;
  // His state changes after the offer opened and before the reward arrives. A reward that set the
  // countdown to 0.01 without looking at the state again would fail the checks below, yet the
  // offer still has to close.
  Monk(3).sleepCountdown = 0;
  video->SetVideoOutcome(Outcome::Earned);
  Press(*offer, "Offset/BtnAD");
  EXPECT_EQ(Monk(3).state, MonkData::kBusy);
  EXPECT_FLOAT_EQ(Monk(3).sleepCountdown, 0);
  EXPECT_EQ(Showing<UIWakeUpMonkPanel>(), nullptr);
}

TEST_F(WakingMonks, WakeAllTakesTenMinutesFromTheDormitoryOnly) {
  Resting(1, 900);
  Resting(2, 450);
  AddMonk(3);
  Resting(12, 900);  // a retainer in the courtyard
  auto* offer = PanelManager::instance().Open<UIMonkWakeUpAllByADPanel>(0);
  ASSERT_NE(offer, nullptr);
  Press(*offer, "BtnMask");
  EXPECT_FLOAT_EQ(Monk(1).sleepCountdown, 900) << "the backdrop grants nothing";
  offer = PanelManager::instance().Open<UIMonkWakeUpAllByADPanel>(0);
  video->SetVideoOutcome(Outcome::Earned);
  Press(*offer, "Offset/BtnAD");
  // Ten minutes are 600 s: 900 becomes 300, while 450 would fall below zero and is held at 0.01 so
  // that the next bit of time wakes the monk. Monk 3 is not resting and stays at 0, and retainer
  // 12 keeps his 900.
  EXPECT_FLOAT_EQ(Monk(1).sleepCountdown, 300);
  EXPECT_FLOAT_EQ(Monk(2).sleepCountdown, 0.01f);
  EXPECT_FLOAT_EQ(Monk(3).sleepCountdown, 0);
  EXPECT_FLOAT_EQ(Monk(12).sleepCountdown, 900);
  Pass(0.02f);
  EXPECT_EQ(Monk(2).state, MonkData::kFree);
  EXPECT_EQ(Monk(1).state, MonkData::kResting);
}

}  // namespace
