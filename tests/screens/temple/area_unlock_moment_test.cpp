// The moment an area is won: it rings with the reward chime, and the area's story opens
// over rays that pop.
#include <algorithm>
#include <filesystem>

#include "engine/audio/null_audio_device.h"
#include "frame/common/common.h"
#include "platform/sound/rx_sound2d.h"
#include "screens/frame/celebration/celebration.h"
#include "screens/temple/growup_clone.h"
#include "screens/temple/ui_grow_up_panel.h"
#include "screens/temple/ui_new_event_panel.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Unlocks step 3 through its row in the expansion list, then runs time forward and watches what
// follows. SetUp gives the chime its file, a clip length and an object to play it before the
// unlock, because the sound is checked with no time passed. The story is looked for only after its
// delay, and the rays are sampled from the moment it is found.
class AreaUnlock : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
    std::filesystem::copy(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets" / "Audio", ResourceRoot() / "Audio");
    engine::NullAudioDevice::InstallNew().SetClipLength("Audio/getCoin", 3);
    engine::World::CreateObject("Player")->AddComponent<RXSound2D>();
  }
  // Step 3 unlocked as its paid row does it.
  static void UnlockStepThree() {
    // With 1 and 2 owned, step 3 is still to be won. BuySuc is called on the row itself, so
    // neither the button nor the price takes part.
    Save().SetUnlockRoomIds(std::vector<int>{1, 2});
    PanelManager::instance().Open<UIGrowUpPanel>();
    engine::GameObject* row =
        PanelManager::instance().Get<UIGrowUpPanel>()->FindControl("Offset/Scroll View/Viewport/Content/key3");
    ASSERT_NE(row, nullptr);
    row->GetComponent<GrowupClone>()->BuySuc();
  }
};

TEST_F(AreaUnlock, RingsTheRewardChimeAndOpensTheStoryOverRaysThatPop) {
  UnlockStepThree();
  EXPECT_TRUE(Common::IsPlaySoundEffect(GrowupClone::kUnlockSound)) << "the chime rings with the unlock itself";
  harness.Seconds(GrowupClone::kStoryDelay + 0.05f);
  const UINewEventPanel* story = PanelManager::instance().Get<UINewEventPanel>();
  ASSERT_NE(story, nullptr);
  engine::GameObject* rays = story->FindControl("Offset/Rays");
  ASSERT_NE(rays, nullptr);
  ASSERT_NE(rays->GetComponent<Celebration>(), nullptr);
  // The rays can shrink again after the peak, so the largest scale of all 20 frames is kept; a
  // single reading could miss it.
  float largest = 0;
  for (int frame = 0; frame < 20; ++frame) {  // the pop's first third of a second
    harness.Frames(1);
    largest = std::max(largest, rays->transform().localScale().x);
  }
  EXPECT_GT(largest, 1.05f) << "the rays pop past their size behind the area's picture";
}

}  // namespace
