/*
 * Connects the frame to the engine and the platform in one call. RegisterFrameTypes maps each
 * component class to a name, then fills the platform hooks, registers the record fixture's harness
 * dump and adds the reset callbacks. The component names are plain strings, independent of the C++
 * class names.
 */
#include "frame/register_types.h"

#include "engine/component_registry.h"
#include "frame/common/button_sound_effect.h"
#include "frame/crash/exception_handler.h"
#include "frame/debug/fps_display.h"
#include "frame/debug/info.h"
#include "frame/debug/runtime_debug.h"
#include "frame/gate/application_scene.h"
#include "frame/gate/dont_destroy_obj.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/wait_mgr.h"
#include "frame/localization/localization_text.h"
#include "frame/localization/ui_font.h"
#include "frame/native_test/test_lb_native.h"
#include "frame/native_test/test_message_box.h"
#include "frame/save/record_fixture.h"
#include "frame/tween/anim_system.h"
#include "frame/tween/arrow_script.h"
#include "frame/tween/shake.h"
#include "frame/widgets/event_trigger_listener.h"
#include "frame/widgets/floating_graphic.h"
#include "frame/zip/sorting_layer.h"

void RegisterFrameTypes() {
  using engine::ComponentRegistry;
  // The text is what scene data refers to, so renaming a class must leave it unchanged, and a new
  // scene component needs its own line in this list.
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
  ComponentRegistry::Register<ExceptionHandler>("ExceptionHandler");
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
  ComponentRegistry::Register<FloatingGraphic>("FloatingGraphic");
  ComponentRegistry::Register<SortingLayerExposed>("SortingLayerExposed");
  ComponentRegistry::Register<TestLBNative>("TestLBNative");
  ComponentRegistry::Register<TestMessageBox>("TestMessageBox");
  // The hooks and resets are registered from here, so a caller of RegisterFrameTypes has no need
  // to call those two functions as well.
  RegisterFrameHooks();
  RecordFixture::RegisterHarnessDump();
  RegisterFrameResets();
}
