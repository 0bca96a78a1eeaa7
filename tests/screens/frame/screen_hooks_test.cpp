// What the frame and the platform services open through the hooks the screens fill in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "frame/frame_hooks.h"
#include "frame/localization/localization.h"
#include "panel_fixture.h"
#include "platform/platform_hooks.h"
#include "screens/frame/offline/ui_offline_panel_data.h"
#include "screens/frame/ui_tips_panel.h"

namespace {

// Stands in for the offline popup: it keeps the amount of each opening.
class RecordedOfflinePanel : public PanelOf<UIOfflinePanelData> {
 public:
  // Static, because the manager creates the instances and the test reads the amounts without
  // holding one. SetUp empties it, or amounts would carry over between tests.
  static inline std::vector<float> offers;

 protected:
  void OnOpen(const std::shared_ptr<PanelData>& given) override {
    // An opening without data is not recorded; data() would then give an empty object and its
    // default amount.
    if (given) offers.push_back(data().money);
  }
};

class ScreenHooks : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Write("UI/Prefab/UIOfflinePanel.json", R"({"name": "UIOfflinePanel", "children": [{"name": "Offset"}]})");
    // Takes the name of the real popup, so the hook's opening ends up in the recorder.
    PanelManager::Register<RecordedOfflinePanel>("UIOfflinePanel");
    RecordedOfflinePanel::offers.clear();
  }
};

TEST_F(ScreenHooks, TheToastShowsTheTextOfItsKeyOnTheLayerAsked) {
  PlatformHooks::ShowTip("5084", PanelLayer::Front);
  UITipsPanel* toast = Panels().Get<UITipsPanel>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->layer(), PanelLayer::Front);
  const std::string shown = toast->gameObject().Find("Foot/Tips/Content")->GetComponent<engine::Text>()->text();
  EXPECT_EQ(shown, Localization::Get("5084"));
  // Guards the check above: had the key come back untranslated on both sides, the two would still
  // be equal.
  EXPECT_NE(shown, "5084");
}

TEST_F(ScreenHooks, TheOfflinePopupOpensOnThePageLayerWithItsCoins) {
  FrameHooks::OpenOfflinePopup(9972, 7200);
  // One entry, holding the first argument: the popup opened once, with the coins as its money.
  EXPECT_EQ(RecordedOfflinePanel::offers, std::vector<float>{9972});
  EXPECT_EQ(Panels().Get<RecordedOfflinePanel>()->layer(), PanelLayer::Common);
}

TEST_F(ScreenHooks, TheSetUpOpensHidesAndScalesThePanels) {
  FrameHooks::SetReferenceResolution(720, 1280, 0.5f);
  EXPECT_EQ(Panels().Scaler().referenceResolution(), (engine::Vector2{720, 1280}));
  EXPECT_FLOAT_EQ(Panels().Scaler().matchWidthOrHeight(), 0.5f);
  // The hooks know panels by name alone; the typed Get finds the same panel because it is
  // registered under its class name.
  FrameHooks::OpenPanel("TestPlainPanel", PanelLayer::Hud);
  ASSERT_NE(Panels().Get<TestPlainPanel>(), nullptr);
  EXPECT_EQ(Panels().Get<TestPlainPanel>()->layer(), PanelLayer::Hud);
  FrameHooks::HidePanel("TestPlainPanel");
  EXPECT_FALSE(Panels().Get<TestPlainPanel>()->isShown());
}

}  // namespace
