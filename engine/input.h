#pragma once
// Pointer, touch and key input as the game reads it in a frame, fed by the host (the
// window's events, or a script's taps and drags). Positions are screen pixels with the
// origin at the bottom left.
#include <vector>

#include "engine/math.h"

namespace engine {

enum class KeyCode { Escape, Menu, Space, Return, A, D, S, W };  // Escape is the back key
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;
};

class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  // Whether the first finger also drives the mouse, as a phone does: on unless switched
  // off, and on again after Reset. Off, touches leave the mouse's button and position alone.
  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool enabled);

  // Host side. Events queue up and take effect at the next BeginFrame.
  static void InjectTouchDown(int fingerId, Vector2 position);
  static void InjectTouchMove(int fingerId, Vector2 position);
  static void InjectTouchUp(int fingerId, Vector2 position);
  static void InjectKeyDown(KeyCode key);
  static void InjectKeyUp(KeyCode key);
  static void BeginFrame();
  static void EndFrame();
  static void Reset();
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
};

}  // namespace engine
