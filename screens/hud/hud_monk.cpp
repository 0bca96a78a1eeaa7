#include "screens/hud/hud_monk.h"

#include <memory>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/monks/ui_wake_up_monk_panel.h"

// Read anew each time: a monk joining the temple moves the list.
template <>
MonkData* HudMonk::Found() const {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  return id_ > 0 && id_ < static_cast<int>(monks.size()) ? &monks[static_cast<size_t>(id_)] : nullptr;
}

template <>
void HudMonk::FlushPanel() { gameObject().SetActive(true); }

template <>
void HudMonk::LateUpdate() {
  StandAtAnchor(engine::Camera::MainCamera());
  const MonkData* monk = Found();
  const bool resting = monk && monk->sleepCountdown > 0;
  Show(doing, resting);
  if (resting) ShowTime("", monk->sleepCountdown);
}

// Only a resting monk can be woken: the offer of one at work would free him mid-task.
template <>
void HudMonk::OnTap() {
  const MonkData* monk = Found();
  if (!monk || monk->state != MonkData::kResting || monk->sleepCountdown <= 0) return;
  auto data = std::make_shared<UIWakeUpMonkPanelData>();
  data->MonkId = id_;
  PanelManager::instance().Open<UIWakeUpMonkPanel>(PanelLayer::Common, std::move(data), true);
}
