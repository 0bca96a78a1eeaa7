/*
 * Runs the intro and hands over to the home screens. The timer, the close button and a save
 * already past the first guide step lead to Finish, which acts once and starts the short delay
 * before the main screen and HUD appear.
 */
#include "screens/frame/loading/ui_loading_panel.h"

#include "engine/ui/button.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "screens/frame/loading/language_group.h"
#include "screens/frame/panel_manager.h"
#include "ui_paths/UILoadingPanel.h"
#include "screens/frame/controls.h"

void UILoadingPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  if (engine::GameObject* close = controls::Find(gameObject(), ui_paths::UILoadingPanel::BtnClose))
    if (auto* button = close->GetComponent<engine::Button>()) {
      // Earlier listeners go first, so one tap runs Skip once.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { Skip(); });
    }
  Timer::AddTimer(kIntroSeconds, false, 0, kTimer, [self = handle<UILoadingPanel>()](const TimerArgs&) {
    if (UILoadingPanel* screen = self.get()) screen->Finish();
  });
  if (UserDataManager::instance().IsOkGuideStep1()) Skip();
  // A skipped intro starts no movie on the closing screen.
  if (!finished_) ShowCurrentLanguageObject(gameObject(), {"movieCN", "movieTW", "movieJP", "movieThai", "movieVie"});
}

void UILoadingPanel::Skip() {
  // Stops the intro timer, which would otherwise keep running towards a screen that has closed.
  Timer::DestroyTimer(kTimer, false);
  Finish();
}

void UILoadingPanel::Finish() {
  // The button and the timer can both arrive here; a second pass would show the home screens and
  // start the tutorial twice.
  if (finished_) return;
  finished_ = true;
  Close();
  // Captures nothing of the panel, since it runs after Close.
  Timer::DelayCallBack(kShowHomeDelay, [](const TimerArgs&) {
    PanelManager& panels = PanelManager::instance();
    panels.Show("UIMainPanel");
    panels.Show("UIHudPanel");
    UserDataManager& save = UserDataManager::instance();
    if (!save.IsOkGuideStep1() && save.IsOpenGuide()) EventMgr::Notify(EventUtil::onGuideTriggered, 1);
  });
}
