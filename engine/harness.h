#pragma once
// Drives the game without a window: fixed time step, the wall clock under the caller's
// control, taps, holds, pinches and drags, waits for a condition with a bound, and dumps
// of what there is. The headless host's scripts, the window host's scripted runs and the
// end-to-end tests all go through it.
//
// It knows nothing of the game: each layer adds the script commands, tap targets,
// conditions and dumps of the data it owns (AddCommand, AddTarget, AddCondition, AddDump)
// when it registers its types.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

class Harness {
 public:
  struct Options {
    float step = 1.0f / 60.0f;
    int screenWidth = 1080, screenHeight = 1920;
  };
  explicit Harness(Options options);
  Harness() : Harness(Options{}) {}

  // The most frames one command runs: a longer run would not fit its count.
  static constexpr int kMaxFrames = 2147483647;
  // The frames `gameSeconds` of game time take at this step; none beyond kMaxFrames.
  std::optional<int> FramesIn(double gameSeconds) const;
  // How far forward the wall clock may move from now and still be counted.
  static double ClockRoomSeconds();
  float step() const { return options_.step; }
  void SetStep(float seconds) { options_.step = seconds; }  // the frames that follow
  void Frames(int count);
  void Seconds(float gameSeconds);
  int FramesFor(float gameSeconds) const;  // at the step and the present time scale
  void MoveClock(double seconds);          // time away: the wall clock jumps, no frames run

  // Reference pixels (1080 × 1920, origin top left), mapped onto the screen.
  Vector2 ToScreen(float refX, float refY) const;
  // The other way: screen pixels (origin bottom left) as reference pixels, so that what a
  // dump tells of the screen is where a tap goes.
  static Vector2 ToReference(Vector2 screen);
  void Tap(float x, float y) { TapAt(ToScreen(x, y)); }
  // Screen pixels (origin bottom left), as the game reads input.
  void TapAt(Vector2 screen);
  void LongPressAt(Vector2 screen, float gameSeconds);
  // Two fingers on either side of `centre`, level, moving from 400 reference pixels apart
  // to `scale` times that over the time given.
  void PinchAt(Vector2 centre, float scale, float gameSeconds);
  // `fingers` fingers side by side (100 reference pixels apart), moved together.
  void Drag(float x1, float y1, float x2, float y2, int frames, int fingers = 1);
  void BackKey();
  void Focus(bool hasFocus);
  void Pause(bool paused);
  void Quit();
  // Steps until the condition holds; false when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames);

  // Where the main camera shows a world object (screen pixels): the centre of its box
  // collider when it has one (what a tap on it must hit), else its origin; none, with the
  // reason, when there is no such active object, no main camera or the point is off the
  // screen.
  static std::optional<Vector2> ScreenPointOfObject(std::string_view path, std::string& why);

  // Copies of one template share a name: among siblings of one name the first is NAME,
  // the later ones NAME[2], NAME[3]... in dumps, and paths take them so. A path without a
  // number is looked up as the world looks it up (World::Find).
  static std::string CopyName(const GameObject& object);
  static GameObject* FindCopy(std::string_view path, bool includeInactive);
  static GameObject* FindCopyBelow(GameObject& from, std::string_view path);

  static std::string DumpScene();
  static std::string DumpPrefs();
  // Every world object (interface objects aside) by path: active state, world position,
  // and the animation each figure plays.
  static nlohmann::json DumpWorld();
  // Every camera by path: position, size, whether it is the main one and enabled.
  static nlohmann::json DumpCameras();

  // ---- extending the script language ----
  // A command, one a line ("frames 10", "tap 540 960").
  using Command = std::function<bool(Harness&, const std::vector<std::string>& args, std::ostream& out,
                                     std::string& error)>;
  static void AddCommand(const std::string& name, Command command);
  // A kind of tap target after its keyword ("ui PANEL PATH"): the screen point of the
  // words that follow, or none with the reason.
  using Target = std::function<std::optional<Vector2>(Harness&, const std::vector<std::string>& words,
                                                      std::string& error)>;
  static void AddTarget(const std::string& keyword, Target target);
  // A kind of condition after its keyword ("panel UIMainPanel shown"): whether it holds,
  // `note` saying how things stand; none, with `note` the reason, when it is malformed.
  using Condition = std::function<std::optional<bool>(const std::vector<std::string>& words, std::string& note)>;
  static void AddCondition(const std::string& keyword, Condition condition);
  // A dump "dump NAME" prints, as JSON, and whose values conditions compare
  // ("NAME.field.0 >= 3"); `text`, when given, prints it instead (the record prints as
  // it is saved).
  using Dump = std::function<nlohmann::json()>;
  static void AddDump(const std::string& name, Dump dump, std::function<std::string()> text = nullptr);

  // The screen point of a target's words ("540 960", "world PATH", "ui PANEL PATH").
  std::optional<Vector2> Locate(const std::vector<std::string>& words, std::string& error);
  // Whether a condition's words hold; none (`note` the reason) when they are malformed.
  std::optional<bool> Holds(const std::vector<std::string>& words, std::string& note);
  // Steps until the condition holds, for at most `gameSeconds`; false, with `error`
  // saying how things stood, when the bound runs out or the condition is malformed.
  bool WaitUntil(const std::vector<std::string>& condition, float gameSeconds, std::string& error);

  // Runs a script; on failure returns false with error naming the line ("FILE:LINE: ..."
  // for a file). `call FILE` inside reads FILE relative to the calling file's folder.
  bool RunScript(std::istream& script, std::ostream& out, std::string& error);
  bool RunScriptFile(const std::filesystem::path& file, std::ostream& out, std::string& error);
  bool quitRequested() const { return quit_; }
  // The script line running now, "FILE:LINE: command ..." (empty between scripts): what a
  // run stopped from outside (a test's time limit) tells. Safe to read from any thread.
  static std::string RunningLine();

 private:
  bool RunLines(std::istream& script, const std::string& source, const std::filesystem::path& folder,
                std::ostream& out, std::string& error);
  void Hold(const std::vector<Vector2>& fingers, const std::vector<Vector2>& to, int frames);

  Options options_;
  bool quit_ = false;
  std::vector<std::filesystem::path> calls_;  // the script files being run, outermost first
};

}  // namespace engine
