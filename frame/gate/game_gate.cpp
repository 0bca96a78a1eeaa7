/*
 * Brings up the game scene through a fixed sequence of service calls, then turns the engine's
 * callbacks into events, saves and disk flushes. The first enable starts the save store and timer,
 * opens the panels and the map, and runs either the first-run grants or the offline catch-up
 * before raising the events that depend on them. Focus loss and quitting ask IsSaveAllowed before
 * they save, and the set-up grants that permission as its last step.
 */
#include "frame/gate/game_gate.h"

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/ui/canvas_scaler.h"
#include "frame/debug/debuger.h"
#include "frame/debug/runtime_debug.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/gate/game_services.h"
#include "frame/timing/timer.h"

namespace {

using Pos = RuntimeDebug::CommandPosEnum;
// The same four corners in the same order, twice over: eight entries in all.
const std::vector<Pos> kDeviceIdSequence = {Pos::RightTop, Pos::LeftBottom, Pos::LeftTop, Pos::RightBottom,
                                            Pos::RightTop, Pos::LeftBottom, Pos::LeftTop, Pos::RightBottom};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GameGate::Offline() { GameServices::Current().CatchUpOffline(); }

void GameGate::OnEnable() {
  // The flag is static, so disabling and enabling again, or a second GameGate, does not repeat the
  // set-up.
  if (isLoad) return;
  SetUp();
}

void GameGate::SetUp() {
  GameServices& services = GameServices::Current();
  services.SetReferenceResolution(engine::CanvasScaler::kReferenceResolution.x,
                                  engine::CanvasScaler::kReferenceResolution.y,
                                  engine::CanvasScaler::MatchFor(engine::Screen::width(), engine::Screen::height()));
  // The store starts before the steps below that read or change its record, such as
  // IsFirstEnterGame and the grants.
  services.StartSaveStore();
  Timer::Init();
  services.RegisterGuideEvents();
  engine::Input::setMultiTouchEnabled(true);
  services.OpenPanel("UIHudPanel", -1);
  services.OpenPanel("UIAnimationPanel", 1);
  services.InitMap();
  services.OpenPanel("UILoadingBeforePanel", 6);
  services.OpenPanel("UIMainPanel", 0);
  services.HidePanel("UIMainPanel");
  services.HidePanel("UIHudPanel");
  // GrantFirstRun clears the first-enter flag in the store, so a later launch that loads the saved
  // record takes the other branch.
  if (services.IsFirstEnterGame()) {
    services.GrantFirstRun();
  } else {
    Offline();
  }
  // Raised after the grants or the catch-up, so listeners see the amounts those steps left.
  EventMgr::Notify(EventUtil::onCoinChanged);
  EventMgr::Notify(EventUtil::onFlushFarmRed);
  services.RefreshDailyInfo();
  services.LoadSoundsFromResources();
  services.RestoreSoundSettings();
  services.ShowMonkFigures();
  services.CheckTaskRed();
  EventMgr::Notify(EventUtil::onEquipmentsChange, 2);
  EventMgr::Notify(EventUtil::onEquipmentsChange, 3);
  // The command can outlive this component, so it holds a handle and does nothing once the handle
  // resolves to null.
  const engine::Handle<GameGate> self = handle<GameGate>();
  RuntimeDebug::CreateRuntimeCommand("debug", kDeviceIdSequence, [self](bool on) {
    if (GameGate* gate = self.get()) gate->ShowDeviceId(on);
  });
  isLoad = true;
  services.AllowSaving();
}

void GameGate::ShowDeviceId(bool on) {
  // Switching off is ignored: once shown, the label stays.
  if (!on) return;
  showDebugDeviceStyle = engine::GuiStyle{
      .color = engine::Color::Red(), .alignment = engine::TextAnchor::MiddleCenter, .fontSize = 40, .wordWrap = true};
  IsShowDebugDeviceUi = true;
}

void GameGate::Update() { EventMgr::Notify(EventUtil::onApplicationUpdate); }

void GameGate::OnGUI() {
  if (!showDebugDeviceStyle || !IsShowDebugDeviceUi) return;
  const int width = engine::Screen::width();
  // Integer division: a 1080 by 1921 screen gives 960, so the label covers y 960 to 1060 across
  // the full width.
  const int halfHeight = engine::Screen::height() / 2;
  engine::ImmediateGui::Label({0, static_cast<float>(halfHeight), static_cast<float>(width), 100},
                              GameServices::Current().DeviceUID(), *showDebugDeviceStyle);
}

void GameGate::OnApplicationFocus(bool hasFocus) {
  Debuger::Log(std::string("OnApplicationFocus :") + TrueFalse(hasFocus));
  if (hasFocus) {
    EventMgr::Notify(EventUtil::onApplicationFocus_True);
  } else if (GameServices::Current().IsSaveAllowed()) {
    GameServices::Current().SaveUserData();
  }
  // Leaving the game waits until the newest record is on the disk.
  if (!hasFocus) engine::Prefs::Flush();
}

void GameGate::OnApplicationPause(bool paused) {
  Debuger::Log(std::string("OnApplicationPause :") + TrueFalse(paused));
  // A pause saves no new record; it only flushes what Prefs already holds.
  if (paused) engine::Prefs::Flush();
}

void GameGate::OnApplicationQuit() {
  if (GameServices::Current().IsSaveAllowed()) GameServices::Current().SaveUserData();
  engine::Prefs::Flush();
}
