#include "frame/register_types.h"

#include "engine/component_registry.h"
#include "frame/common/button_sound_effect.h"
#include "frame/debug/fps_display.h"
#include "frame/debug/info.h"
#include "frame/debug/runtime_debug.h"
#include "frame/gate/application_scene.h"
#include "frame/gate/dont_destroy_obj.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/wait_mgr.h"
#include "frame/localization/localization_text.h"
#include "frame/localization/ui_font.h"
#include "frame/save/record_fixture.h"
#include "frame/tween/anim_system.h"
#include "frame/tween/arrow_script.h"
#include "frame/tween/shake.h"

void RegisterFrameTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ApplicationScene>("ApplicationScene");
  ComponentRegistry::Register<GameGate>("GameGate");
  ComponentRegistry::Register<WaitMgr>("WaitMgr");
  ComponentRegistry::Register<DontDestroyObj>("DontDestroyObj");
  ComponentRegistry::Register<RuntimeDebug>("RuntimeDebug");
  ComponentRegistry::Register<FPSDisplay>("FPSDisplay");
  ComponentRegistry::Register<Info>("Info");
  ComponentRegistry::Register<ButtonSoundEffect>("ButtonSoundEffect");
  ComponentRegistry::Register<LocalizationText>("LocalizationText");
  ComponentRegistry::Register<UIFont>("UIFont");
  ComponentRegistry::Register<AnimSystem>("AnimSystem");
  ComponentRegistry::Register<Shake>("Shake");
  ComponentRegistry::Register<ArrowScript>("ArrowScript");
  RegisterFrameHooks();
  RecordFixture::RegisterHarnessDump();
  RegisterFrameResets();
}
