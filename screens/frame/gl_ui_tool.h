#pragma once
// Whether a tap lands on the interface, so that the map, the camera and the rooms leave
// it alone.

class GLUITool {
 public:
  // True when the pointer is over an interface element that takes pointer hits.
  static bool IsHitUI();
};
