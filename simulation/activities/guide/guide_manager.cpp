/*
 * Turns a tutorial trigger into an open guide step by looking its number up in the guide table.
 */
#include "simulation/activities/guide/guide_manager.h"
#include "simulation/game_ui.h"

#include <string>

#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "tables/guide_template.h"

void GuideManager::RegisterEvent() {
  EventMgr::Register(EventUtil::onGuideTriggered, this, &GuideManager::GuideTriggered);
}

int GuideManager::FirstStepOf(int type) {
  int key = 0;
  // Runs through the whole table without stopping, so of several rows with this trigger the last
  // one's key counts.
  for (const GuideTemplate* row : GuideTemplate::Dic())
    if (row->triggerType == type) key = std::stoi(std::string(row->key));
  return key;
}

void GuideManager::GuideTriggered(int type) {
  const int key = FirstStepOf(type);
  if (key == 0) {
    Debuger::LogError("(引导条件触发，但未找到相关的key)");
    return;
  }
  GameUi::Current().Open(to_open::GuideStep{key});
}
