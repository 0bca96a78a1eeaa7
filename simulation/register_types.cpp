/*
 * Binds component names to C++ types for the map, then passes on to the figure types and finally
 * the frame's hooks. A scene that names one of these components can only be built from its name
 * once this has run.
 */
#include "simulation/register_types.h"

#include "engine/component_registry.h"
#include "simulation/figures/register_figure_types.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"
#include "simulation/map/room_with_play.h"

void RegisterSimulationTypes() {
  using engine::ComponentRegistry;
  // The string is the key, independent of the class name: changing it cuts off scenes that still
  // use the old one.
  ComponentRegistry::Register<GameMap>("GameMap");
  ComponentRegistry::Register<AroundEnvironment>("AroundEnvironment");
  ComponentRegistry::Register<Entrance>("Entrance");
  ComponentRegistry::Register<Room4Mgr>("Room4Mgr");
  ComponentRegistry::Register<Room12Mgr>("Room12Mgr");
  ComponentRegistry::Register<RoomWithPlay>("RoomWithPlay");
  ComponentRegistry::Register<CameraCtrl>("CameraCtrl");
  ComponentRegistry::Register<CameraMgr>("CameraMgr");
  RegisterFigureTypes();
  RegisterSimulationHooks();
}
