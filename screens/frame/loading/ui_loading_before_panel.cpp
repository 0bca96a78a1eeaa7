#include "screens/frame/loading/ui_loading_before_panel.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/timing/timer.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/frame/loading/language_group.h"
#include "screens/frame/loading/ui_loading_panel.h"
#include "screens/frame/panel_manager.h"

void UILoadingBeforePanel::OnOpen(const std::shared_ptr<PanelData>&) {
  PavlinNativeHelper::ShowAgeTip();
  Draw(0);
  Timer::CallBackOfIntervalTimer(kStep, true, kMaxCalls, kTimer, [self = handle<UILoadingBeforePanel>()](const TimerArgs&) {
    if (UILoadingBeforePanel* screen = self.get()) screen->Tick();
  });
  engine::GameObject& root = gameObject();
  ShowCurrentLanguageObject(root, {"logoCH", "logoTW", "logoJA", "logoThai", "logoVie"});
  for (const char* notice : {"ImgAge", "healthTip"})
    if (engine::GameObject* object = root.Find(notice)) object->SetActive(false);
}

void UILoadingBeforePanel::Tick() {
  curTime_ += kStep;
  if (curTime_ > time_) {
    Timer::DestroyTimer(kTimer, false);
    Close();
    // Opened here rather than by the close step, which also runs when the scene goes.
    PanelManager::instance().Open<UILoadingPanel>(PanelLayer::Front);
    return;
  }
  Draw(curTime_ / time_);
}

// The controls are the template's; a screen without one of them still keeps its time.
void UILoadingBeforePanel::Draw(float share) {
  engine::GameObject& root = gameObject();
  if (engine::GameObject* bar = root.Find("Bar/LevelSlider"))
    if (auto* fill = bar->GetComponent<engine::Image>()) fill->setFillAmount(share);
  if (engine::GameObject* label = root.Find("Text_Des"))
    if (auto* text = label->GetComponent<engine::Text>())
      text->setText(std::to_string(static_cast<int>(share * 100)) + "%");
  // The glow hangs at the fill's left end, so its run starts where the bar does.
  if (engine::GameObject* glow = root.Find("Bar/LevelSlider/VFX")) glow->transform().setLocalPosition({share * kGlowTrack, 0, 0});
}

void UILoadingBeforePanel::OnClose() {
  Timer::DestroyTimer(kTimer, false);
  PavlinNativeHelper::HideAgeTip();
}
