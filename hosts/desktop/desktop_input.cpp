/*
 * Turns SDL mouse and key events into engine input: the left button acts as touch 0, while
 * right-drag and the wheel drive the pinch. The touching_ flag spans an accepted left press to its
 * release and keeps a pinch from starting meanwhile.
 */
#include "hosts/desktop/desktop_input.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/input.h"
#include "hosts/desktop/video_overlay.h"

namespace temple::desktop {
namespace {

using engine::KeyCode;

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
  // Several SDL keys may share one engine key; a key not listed yields nullopt and is ignored.
  static constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 10> kKeys{{
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_MENU, KeyCode::Menu},
      {SDLK_APPLICATION, KeyCode::Menu},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_a, KeyCode::A},
      {SDLK_d, KeyCode::D},
      {SDLK_s, KeyCode::S},
      {SDLK_w, KeyCode::W},
  }};
  for (const auto& [sdl, engineKey] : kKeys)
    if (sdl == key) return engineKey;
  return std::nullopt;
}

// SDL counts y down from the top, the engine up from the bottom: in a window 720 high, y 100
// becomes 620.
engine::Vector2 ScreenPoint(int x, int y, int windowHeight) {
  return {static_cast<float>(x), static_cast<float>(windowHeight - y)};
}

}  // namespace

void DesktopInput::Handle(const SDL_Event& event, int windowWidth, int windowHeight) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const auto at = ScreenPoint(event.button.x, event.button.y, windowHeight);
      // A left press during an active pinch is dropped, so the two gestures do not overlap.
      if (event.button.button == SDL_BUTTON_LEFT && !touching_ && !pinch_.active()) {
        // A press the video takes never reaches the game, nor does its release.
        if (!VideoOverlay::Press(event.button.x, event.button.y, windowWidth, windowHeight)) {
          engine::Input::InjectTouchDown(0, at);
          touching_ = true;
        }
      } else if (event.button.button == SDL_BUTTON_RIGHT && !touching_) {
        pinch_.DragBegin(at);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      const auto at = ScreenPoint(event.motion.x, event.motion.y, windowHeight);
      if (touching_) engine::Input::InjectTouchMove(0, at);
      pinch_.DragMove(at);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        // Without an accepted press there is no touch to end, so the release is not passed on.
        if (touching_) engine::Input::InjectTouchUp(0, ScreenPoint(event.button.x, event.button.y, windowHeight));
        touching_ = false;
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        pinch_.DragEnd();
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (touching_) break;
      int x = 0, y = 0;
      // The pinch is centred on the pointer, whose position is asked for separately.
      SDL_GetMouseState(&x, &y);
      // A flipped wheel reports the opposite sign, so it is negated back; preciseY keeps fractions
      // of a notch.
      const float notches = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      pinch_.Wheel(ScreenPoint(x, y, windowHeight), notches);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated key-downs; skipping them gives the game one per press.
      if (event.key.repeat) break;
      if (const auto key = KeyOf(event.key.keysym.sym)) {
        if (event.type == SDL_KEYDOWN)
          engine::Input::InjectKeyDown(*key);
        else
          engine::Input::InjectKeyUp(*key);
      }
      break;
    default:
      break;
  }
}

}  // namespace temple::desktop
