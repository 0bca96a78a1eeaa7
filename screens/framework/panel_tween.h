#pragma once
// The panels' pop-ins, toast rises and item flights run on AnimSystem. Between test
// cases they can be dropped in one go.

class PanelTween {
 public:
  // Ends every running tween without its finished callback.
  static void Clear();
};
