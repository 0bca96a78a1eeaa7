#pragma once
// One step of the game: time, input, the wall clock, every hook, then input edges are
// cleared. Both hosts drive the game through this.

namespace engine {

class FrameLoop {
 public:
  // Runs one frame of `seconds` real time. A fake wall clock moves along with it.
  static void Step(float seconds);
  static void Focus(bool hasFocus);
  static void Pause(bool paused);
  static void Quit();
};

}  // namespace engine
