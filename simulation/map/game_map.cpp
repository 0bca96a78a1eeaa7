#include "simulation/map/game_map.h"

#include "engine/game_object.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/entrance.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"

void GameMap::Awake() {
  GlobalManager::instance().GameMap = handle<GameMap>();
  MyRoom4 = gameObject().GetComponentInChildren<Room4Mgr>(true);
  MyRoom12 = gameObject().GetComponentInChildren<Room12Mgr>(true);
  MyEnvironment = gameObject().GetComponentInChildren<AroundEnvironment>(true);
  MyEntrance = gameObject().GetComponentInChildren<Entrance>(true);
}

void GameMap::Init() { EventMgr::Register(EventUtil::onShowSkill2VFX, this, &GameMap::OnShowSkill2VFX); }

void GameMap::OnShowSkill2VFX(int, float) {}
