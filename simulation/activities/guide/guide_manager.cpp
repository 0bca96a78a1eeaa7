#include "simulation/activities/guide/guide_manager.h"

#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"

void GuideManager::RegisterEvent() {
  EventMgr::Register(EventUtil::onGuideTriggered, this, &GuideManager::GuideTriggered);
}

void GuideManager::GuideTriggered(int) {}
