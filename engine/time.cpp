/*
 * Keeps the game clock and the application's requests in one process-wide state that the accessors
 * reach through S(). BeginFrame turns the real length of a frame into scaled time and adds both to
 * their totals, so it must run once per frame, before game code reads the clock. The identity
 * strings live in an object of their own, which Time::Reset leaves alone.
 */
#include "engine/time.h"

#include <utility>

namespace engine {
namespace {
struct TimeState {
  float delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, scale = 1;
  long frames = 0;
  int targetFps = -1;
  bool quit = false;
  bool neverSleep = false;
  bool runInBackground = false;
};
TimeState& S() {
  static TimeState s;
  return s;
}
struct Identity {
  std::string identifier, version;
};
Identity& Id() {
  static Identity identity;
  return identity;
}
}  // namespace

float Time::deltaTime() { return S().delta; }
float Time::unscaledDeltaTime() { return S().unscaledDelta; }
float Time::time() { return S().time; }
float Time::unscaledTime() { return S().unscaledTime; }
float Time::realtimeSinceStartup() { return S().unscaledTime; }
long Time::frameCount() { return S().frames; }
float Time::timeScale() { return S().scale; }
// A negative scale becomes 0: scaled time can stand still but not run backwards.
void Time::setTimeScale(float scale) { S().scale = scale < 0 ? 0 : scale; }

void Time::BeginFrame(float unscaledDelta) {
  TimeState& s = S();
  s.unscaledDelta = unscaledDelta;
  // At scale 0.5 a frame of 0.02 s adds 0.01 to time and 0.02 to unscaledTime. A scale set during
  // a frame first shows in the next frame's delta.
  s.delta = unscaledDelta * s.scale;
  s.unscaledTime += unscaledDelta;
  s.time += s.delta;
  ++s.frames;
}

void Time::Reset() {
  // Only the target frame rate survives a reset; the scale, a pending quit and the sleep and
  // background requests return to their defaults.
  const int fps = S().targetFps;
  S() = TimeState{};
  S().targetFps = fps;
}

void Application::SetTargetFrameRate(int fps) { S().targetFps = fps; }
int Application::TargetFrameRate() { return S().targetFps; }
void Application::Quit() { S().quit = true; }
bool Application::QuitRequested() { return S().quit; }
void Application::ClearQuitRequest() { S().quit = false; }
void Application::SetNeverSleep(bool never) { S().neverSleep = never; }
void Application::SetRunInBackground(bool run) { S().runInBackground = run; }
void Application::SetIdentity(std::string identifier, std::string version) {
  Id() = {std::move(identifier), std::move(version)};
}
const std::string& Application::Identifier() { return Id().identifier; }
const std::string& Application::Version() { return Id().version; }

}  // namespace engine
