#include "frame/register_types.h"

#include "engine/component_registry.h"
#include "frame/debug/fps_display.h"
#include "frame/debug/info.h"
#include "frame/debug/runtime_debug.h"
#include "frame/gate/application_scene.h"
#include "frame/gate/dont_destroy_obj.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/wait_mgr.h"

void RegisterFrameTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ApplicationScene>("ApplicationScene");
  ComponentRegistry::Register<GameGate>("GameGate");
  ComponentRegistry::Register<WaitMgr>("WaitMgr");
  ComponentRegistry::Register<DontDestroyObj>("DontDestroyObj");
  ComponentRegistry::Register<RuntimeDebug>("RuntimeDebug");
  ComponentRegistry::Register<FPSDisplay>("FPSDisplay");
  ComponentRegistry::Register<Info>("Info");
}
