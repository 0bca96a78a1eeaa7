/*
 * Wraps the monk's id in a data object and hands it to the panel manager with the open request.
 */
#include "screens/monks/monk_arrival.h"

#include <memory>

#include "screens/frame/panel_manager.h"
#include "screens/monks/ui_monk_new_panel.h"

void MonkArrival::Open(const std::string& monkId) {
  auto arrival = std::make_shared<UIMonkNewPanelData>();
  arrival->MonkId = monkId;
  PanelManager::instance().Open<UIMonkNewPanel>(0, std::move(arrival), true);
}
