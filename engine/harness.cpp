/*
 * Turns scripted actions into touches, key presses and frame steps: input is injected first, and
 * the frame loop is then stepped so that the game reads it. Game seconds become frame counts from
 * the step and the present time scale, and positions in reference pixels are mapped to the
 * screen's own before use. Taps, long presses, pinches and drags all end in Hold, which puts the
 * fingers down, moves them and lifts them. Once Quit has run, the loops here step no more frames.
 */
#include "engine/harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/physics/box_collider.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kReferenceWidth = 1080.0f, kReferenceHeight = 1920.0f;
constexpr float kPinchSpan = 400.0f;     // reference pixels between the two fingers at the start
constexpr float kFingerSpacing = 100.0f;  // reference pixels between fingers side by side

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

// The size goes to Screen, not into a member, and the mappings between reference and screen pixels
// read it back from there on each call.
Harness::Harness(Options options) : options_(options) { Screen::SetSize(options.screenWidth, options.screenHeight); }

void Harness::Frames(int count) {
  for (int i = 0; i < count && !quit_; ++i) FrameLoop::Step(options_.step);
}

int Harness::FramesFor(float gameSeconds) const {
  // At time scale 0 no number of frames would make game time pass, so frames are counted as at
  // normal speed instead of dividing by zero.
  const float scale = Time::timeScale() > 0 ? Time::timeScale() : 1.0f;
  // Rounds up so that the whole time passes; the 1e-4 taken off first keeps a tiny float error
  // from costing a frame. At 1/60 s and scale 1, 0.51 s is 30.6 and gives 31; at scale 2, 0.5 s
  // gives 15.
  return static_cast<int>(std::ceil(gameSeconds / (options_.step * scale) - 1e-4f));
}

void Harness::Seconds(float gameSeconds) { Frames(FramesFor(gameSeconds)); }

std::optional<int> Harness::FramesIn(double gameSeconds) const {
  const double scale = Time::timeScale() > 0 ? Time::timeScale() : 1.0;
  const double frames = std::ceil(gameSeconds / (static_cast<double>(options_.step) * scale) - 1e-4);
  // Checked before the cast, because converting a double beyond the range of int is undefined.
  if (!std::isfinite(frames) || frames < 0 || frames > kMaxFrames) return std::nullopt;
  return static_cast<int>(frames);
}

double Harness::ClockRoomSeconds() {
  // In floating seconds: the distance to the far edge does not fit the clock's own count.
  using Seconds = std::chrono::duration<double>;
  const double now = std::chrono::duration_cast<Seconds>(WallClock::UtcNow().time_since_epoch()).count();
  const double edge = std::chrono::duration_cast<Seconds>(WallClock::TimePoint::max().time_since_epoch()).count();
  // A day short of the edge, so that local time around it can still be read.
  return std::max(0.0, std::abs(edge - now) - 86400.0);
}

void Harness::MoveClock(double seconds) {
  // Rounded to whole milliseconds: 1.5 moves the clock 1500 ms, 0.0004 not at all.
  WallClock::Advance(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
}

Vector2 Harness::ToScreen(float refX, float refY) const {
  const float sx = static_cast<float>(Screen::width()) / kReferenceWidth;
  const float sy = static_cast<float>(Screen::height()) / kReferenceHeight;
  // Flips y as well as scaling: on a 540 × 960 screen, reference (540, 480) becomes (270, 960 -
  // 240 = 720).
  return {refX * sx, static_cast<float>(Screen::height()) - refY * sy};
}

Vector2 Harness::ToReference(Vector2 screen) {
  const float sx = kReferenceWidth / static_cast<float>(Screen::width());
  const float sy = kReferenceHeight / static_cast<float>(Screen::height());
  return {screen.x * sx, (static_cast<float>(Screen::height()) - screen.y) * sy};
}

// Fingers go down together, move in a straight line over `frames` frames and lift together.
void Harness::Hold(const std::vector<Vector2>& from, const std::vector<Vector2>& to, int frames) {
  // The index is the touch's id from down to up and also picks its end point, so `to` must be as
  // long as `from`.
  for (size_t i = 0; i < from.size(); ++i) Input::InjectTouchDown(static_cast<int>(i), from[i]);
  Frames(1);
  for (int f = 1; f <= frames; ++f) {
    // Counting from 1 puts the last move exactly on the end point: over 4 frames t is 0.25, 0.5,
    // 0.75 and 1. With 0 frames there is no move, and the lift comes right after the first frame.
    const float t = static_cast<float>(f) / static_cast<float>(frames);
    for (size_t i = 0; i < from.size(); ++i)
      if (!(from[i] == to[i])) Input::InjectTouchMove(static_cast<int>(i), Lerp(from[i], to[i], t));
    Frames(1);
  }
  for (size_t i = 0; i < to.size(); ++i) Input::InjectTouchUp(static_cast<int>(i), to[i]);
  Frames(1);
}

void Harness::TapAt(Vector2 screen) { Hold({screen}, {screen}, 0); }

void Harness::LongPressAt(Vector2 screen, float gameSeconds) {
  // The finger is down from the first frame to the last of the time given.
  Hold({screen}, {screen}, std::max(0, FramesFor(gameSeconds) - 1));
}

void Harness::PinchAt(Vector2 centre, float scale, float gameSeconds) {
  const float half = kPinchSpan / 2 * static_cast<float>(Screen::width()) / kReferenceWidth;
  const Vector2 left{centre.x - half, centre.y}, right{centre.x + half, centre.y};
  const Vector2 leftTo{centre.x - half * scale, centre.y}, rightTo{centre.x + half * scale, centre.y};
  // At least one frame, or Hold would send no move and the fingers would never spread.
  Hold({left, right}, {leftTo, rightTo}, std::max(1, FramesFor(gameSeconds)));
}

void Harness::Drag(float x1, float y1, float x2, float y2, int frames, int fingers) {
  std::vector<Vector2> from, to;
  for (int i = 0; i < fingers; ++i) {
    // Added before the mapping, so the spacing scales with the screen: three fingers from x 200
    // start at 200, 300 and 400.
    const float dx = kFingerSpacing * static_cast<float>(i);
    from.push_back(ToScreen(x1 + dx, y1));
    to.push_back(ToScreen(x2 + dx, y2));
  }
  Hold(from, to, frames);
}

void Harness::BackKey() {
  Input::InjectKeyDown(KeyCode::Escape);
  Frames(1);
  Input::InjectKeyUp(KeyCode::Escape);
  Frames(1);
}

void Harness::Focus(bool hasFocus) { FrameLoop::Focus(hasFocus); }
void Harness::Pause(bool paused) { FrameLoop::Pause(paused); }

void Harness::Quit() {
  if (quit_) return;
  FrameLoop::Quit();
  quit_ = true;
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is tested before each step and once more after the last, so a maxFrames of 0
  // still tests it once.
  for (int i = 0; i < maxFrames && !quit_; ++i) {
    if (condition()) return true;
    FrameLoop::Step(options_.step);
  }
  return condition();
}

std::optional<Vector2> Harness::ScreenPointOfObject(std::string_view path, std::string& why) {
  const GameObject* object = FindCopy(path, false);
  if (!object) return why = "no active object " + std::string(path), std::nullopt;
  const Camera* camera = Camera::MainCamera();
  if (!camera) return why = "no main camera shows the world", std::nullopt;
  const auto* box = object->GetComponent<BoxCollider>();
  // The box's centre is in the object's own space, so it goes through the transform to give a
  // world point.
  const Vector3 aim = box ? object->transform().TransformPoint(box->center()) : object->transform().position();
  const Vector3 p = camera->WorldToScreenPoint(aim);
  if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(Screen::width()) || p.y >= static_cast<float>(Screen::height()))
    return why = "the main camera does not show " + std::string(path), std::nullopt;
  return Vector2{p.x, p.y};
}

}  // namespace engine
