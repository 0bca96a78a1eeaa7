/*
 * Runs one frame's services in a fixed order, with the world's tick inside the input frame, and
 * passes focus, pause and quit to the world.
 */
#include "engine/frame_loop.h"

#include <chrono>
#include <cmath>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

void FrameLoop::Step(float seconds) {
  // A fake clock moves in whole milliseconds: 0.0166 s adds 17.
  if (WallClock::IsFake())
    WallClock::Advance(std::chrono::milliseconds(std::llround(static_cast<double>(seconds) * 1000.0)));
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  Prefs::Poll();
  Network::Tick();
  World::Tick();
  Input::EndFrame();
}

void FrameLoop::Focus(bool hasFocus) { World::BroadcastFocus(hasFocus); }
void FrameLoop::Pause(bool paused) { World::BroadcastPause(paused); }
void FrameLoop::Quit() { World::BroadcastQuit(); }

}  // namespace engine
