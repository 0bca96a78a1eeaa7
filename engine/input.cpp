/*
 * Turns host events into the per-frame touch, mouse and key state that the getters read. Inject
 * calls queue events, BeginFrame applies them in order to one static InputState, and EndFrame
 * drops the marks that last a single frame. The game's reads of down and up belong between those
 * two calls. The finger with id 0 can also drive mouse button 0.
 */
#include "engine/input.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct Event {
  enum Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp } kind;
  int finger = 0;
  Vector2 position;
  KeyCode key = KeyCode::Escape;
};

struct InputState {
  std::vector<Event> queued;
  std::vector<Touch> touches;
  std::set<KeyCode> held, down, up;
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vector2 mouse;
  bool multiTouch = false;
  bool mouseFromTouches = true;
  int width = 1080, height = 1920;
};

InputState& S() {
  static InputState s;
  return s;
}

Touch* FindTouch(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void Apply(const Event& e) {
  InputState& s = S();
  switch (e.kind) {
    case Event::TouchDown:
      if (!FindTouch(e.finger)) s.touches.push_back({e.finger, TouchPhase::Began, e.position, {}});
      if (e.finger == 0 && s.mouseFromTouches) {
        s.mouseHeld = s.mouseDown = true;
        s.mouse = e.position;
      }
      break;
    case Event::TouchMove:
      if (Touch* t = FindTouch(e.finger)) {
        // Adds up over the frame: moves from x 10 to 15 and then to 22 leave a delta of 12, not 7.
        t->deltaPosition = t->deltaPosition + (e.position - t->position);
        t->position = e.position;
        // A finger that lands and moves in one frame still reads as Began, so the game sees its
        // start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      if (e.finger == 0 && s.mouseFromTouches) s.mouse = e.position;
      break;
    case Event::TouchUp:
      if (Touch* t = FindTouch(e.finger)) {
        t->deltaPosition = t->deltaPosition + (e.position - t->position);
        t->position = e.position;
        // The touch stays in the list as Ended until EndFrame, so the game can see the lift.
        t->phase = TouchPhase::Ended;
      }
      if (e.finger == 0 && s.mouseFromTouches) {
        s.mouseHeld = false;
        s.mouseUp = true;
        s.mouse = e.position;
      }
      break;
    case Event::KeyDown:
      // insert reports whether the key was new, so repeated downs of a held key set no second down
      // mark.
      if (s.held.insert(e.key).second) s.down.insert(e.key);
      break;
    case Event::KeyUp:
      if (s.held.erase(e.key)) s.up.insert(e.key);
      break;
  }
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return S().up.contains(key); }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 Input::mousePosition() { return S().mouse; }

int Input::touchCount() {
  const auto& t = S().touches;
  // With multi-touch off, at most one touch is counted; GetTouch then refuses index 1, while
  // touches() still returns the full list.
  return S().multiTouch ? static_cast<int>(t.size()) : std::min<int>(1, static_cast<int>(t.size()));
}
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  return index >= 0 && index < touchCount() ? t[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::simulateMouseWithTouches() { return S().mouseFromTouches; }
void Input::setSimulateMouseWithTouches(bool enabled) { S().mouseFromTouches = enabled; }

void Input::InjectTouchDown(int fingerId, Vector2 position) {
  S().queued.push_back({Event::TouchDown, fingerId, position});
}
void Input::InjectTouchMove(int fingerId, Vector2 position) {
  S().queued.push_back({Event::TouchMove, fingerId, position});
}
void Input::InjectTouchUp(int fingerId, Vector2 position) {
  S().queued.push_back({Event::TouchUp, fingerId, position});
}
void Input::InjectKeyDown(KeyCode key) { S().queued.push_back({Event::KeyDown, 0, {}, key}); }
void Input::InjectKeyUp(KeyCode key) { S().queued.push_back({Event::KeyUp, 0, {}, key}); }

void Input::BeginFrame() {
  InputState& s = S();
  auto events = std::move(s.queued);
  s.queued.clear();
  for (const Event& e : events) Apply(e);
}

void Input::EndFrame() {
  InputState& s = S();
  // Goes before the loop below, which would turn Ended into Stationary and leave lifted fingers in
  // the list.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.down.clear();
  s.up.clear();
  s.mouseDown = s.mouseUp = false;
}

// Drops queued events and held input and puts both switches back to their defaults, but carries
// the screen size across.
void Input::Reset() {
  const int w = S().width, h = S().height;
  S() = InputState{};
  S().width = w;
  S().height = h;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return 420.0f; }
void Screen::SetSize(int width, int height) {
  // Sizes below 1 become 1, so a caller may divide by width() or height().
  S().width = width > 0 ? width : 1;
  S().height = height > 0 ? height : 1;
}

}  // namespace engine
