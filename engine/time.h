#pragma once
// Frame time as the game reads it. The host's frame loop writes it.
#include <string>

namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled seconds of this frame
  static float unscaledDeltaTime();  // real seconds of this frame
  static float time();               // scaled seconds since start
  static float unscaledTime();       // real seconds since start
  static float realtimeSinceStartup();
  static long frameCount();
  static float timeScale();
  static void setTimeScale(float scale);

  // Called by the frame loop at the start of each frame.
  static void BeginFrame(float unscaledDelta);
  static void Reset();
};

class Application {
 public:
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  static void Quit();  // asks the host to end the run after this frame
  static bool QuitRequested();
  static void ClearQuitRequest();
  // The game's package identifier and version: the hosts read them from the game's
  // settings at start-up and hand them over here. Empty until then.
  static void SetIdentity(std::string identifier, std::string version);
  static const std::string& Identifier();
  static const std::string& Version();
  // Requests a long transfer makes of the host: keep the screen lit, keep running while
  // in the background. The desktop hosts have no sleep to prevent; they only keep them.
  static void SetNeverSleep(bool never);
  static void SetRunInBackground(bool run);
};

}  // namespace engine
