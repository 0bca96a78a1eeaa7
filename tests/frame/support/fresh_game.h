#pragma once
// Puts what the start-up and the set-up touch back as a new process finds it: an empty
// world, bus and timer list, the clock at frame 0, no input, a 1080 × 1920 screen and
// the game not yet set up.
#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/gate/game_gate.h"
#include "frame/timing/timer.h"

inline void FreshGame() {
  engine::World::Clear();
  EventMgr::Release();
  Timer::DestroyAllTimer(false);
  engine::Time::Reset();
  engine::Input::Reset();
  engine::Screen::SetSize(1080, 1920);
  engine::ImmediateGui::Clear();
  GameGate::isLoad = false;
}
