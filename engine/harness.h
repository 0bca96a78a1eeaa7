#pragma once
// Drives the game without a window: fixed time step, the wall clock under the caller's
// control, taps and drags in reference pixels, and text dumps of what is there. The
// headless host's scripts and the end-to-end tests both go through it.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Harness {
 public:
  struct Options {
    float step = 1.0f / 60.0f;
    int screenWidth = 1080, screenHeight = 1920;
  };
  explicit Harness(Options options);
  Harness() : Harness(Options{}) {}

  void Frames(int count);
  void Seconds(float gameSeconds);
  void MoveClock(double seconds);  // time away: the wall clock jumps, no frames run
  // Reference pixels (1080 × 1920, origin top left), mapped onto the screen.
  void Tap(float x, float y);
  void Drag(float x1, float y1, float x2, float y2, int frames);
  void BackKey();
  void Focus(bool hasFocus);
  void Pause(bool paused);
  void Quit();
  // Steps until the condition holds; false when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames);

  Vector2 ToScreen(float refX, float refY) const;
  static std::string DumpScene();
  static std::string DumpPrefs();

  // Script commands, one a line ("frames 10", "tap 540 960", "dump scene"). Games and
  // toolkits add their own (e.g. "dump ui", "press").
  using Command = std::function<bool(Harness&, const std::vector<std::string>& args, std::ostream& out,
                                     std::string& error)>;
  static void AddCommand(const std::string& name, Command command);
  // Runs a script; on failure returns false with error naming the line.
  bool RunScript(std::istream& script, std::ostream& out, std::string& error);
  bool quitRequested() const { return quit_; }

 private:
  Options options_;
  bool quit_ = false;
};

}  // namespace engine
