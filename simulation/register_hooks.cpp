// The frame's calls into the map and the activity managers.
#include <string>

#include "engine/game_object.h"
#include "frame/debug/debuger.h"
#include "frame/frame_hooks.h"
#include "simulation/activities/guide/guide_manager.h"
#include "simulation/activities/story/plot_manager.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"
#include "simulation/register_types.h"

namespace {

// Every hook asks for the map again when it runs, so none holds a pointer that outlives its scene.
// The result can be null, and each caller here tests it first.
GameMap* Map() { return GlobalManager::instance().GameMap(); }

// A missing map is logged here, while the other hooks below pass over it in silence.
void InitMap() {
  if (GameMap* map = Map()) {
    map->Init();
  } else {
    Debuger::LogError("the game scene holds no GameMap");
  }
}

// The two rooms are tested separately, so a map that lacks one still flushes the other.
void ShowMonkFigures() {
  GameMap* map = Map();
  if (!map) return;
  if (Room4Mgr* room4 = map->MyRoom4.get()) room4->FlushMonks(true);
  if (Room12Mgr* room12 = map->MyRoom12.get()) room12->FlushMonks(true);
}

// The slot goes to the lookup as plain decimal text without padding: slot 7 becomes "7". If the
// map, its environment, its entrance or the piece is missing, no effect is shown.
void DropEquipmentCoin(int roomId, int slotId, const BigDecimal& gain, int areaId) {
  const GameMap* map = Map();
  AroundEnvironment* environment = map ? map->MyEnvironment.get() : nullptr;
  Entrance* entrance = map ? map->MyEntrance.get() : nullptr;
  if (environment == nullptr || entrance == nullptr) return;
  const engine::GameObject* piece = environment->FindGoByRoomidAndEquipmentId(roomId, std::to_string(slotId));
  if (piece != nullptr) entrance->ShowMoneyEffect(piece->transform().position(), gain, areaId);
}

}  // namespace

// Managers and map are looked up inside the callbacks, not here, so registering does not need a
// map to exist yet.
void RegisterSimulationHooks() {
  FrameHooks::RegisterGuideEvents.Set([] { GuideManager::instance().RegisterEvent(); });
  FrameHooks::InitMap.Set(&InitMap);
  FrameHooks::ShowMonkFigures.Set(&ShowMonkFigures);
  FrameHooks::GameMapObject.Set([]() -> engine::GameObject* {
    GameMap* map = Map();
    return map ? &map->gameObject() : nullptr;
  });
  FrameHooks::InitTasks.Set([] { TaskManager::instance().Init(); });
  FrameHooks::ResetDailyTasks.Set([] { TaskManager::instance().ResetDailyTasks(); });
  FrameHooks::CheckTaskRed.Set([] { TaskManager::instance().CheckRed(); });
  FrameHooks::CheckPlot.Set([] { PlotManager::instance().CheckPlot(); });
  FrameHooks::DropEquipmentCoin.Set(&DropEquipmentCoin);
}
