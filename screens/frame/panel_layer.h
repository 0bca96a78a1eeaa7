#pragma once
// The interface's layers: full-screen containers, a higher number drawn above every
// lower one. The game opens panels on five of them.

struct PanelLayer {
  static constexpr int Lowest = -3;
  static constexpr int Highest = 7;

  static constexpr int Hud = -1;     // under the pages: the HUD layer
  static constexpr int Common = 0;   // pages and popups
  static constexpr int GotItem = 1;  // over the pages: flying item icons
  static constexpr int Guide = 5;    // the tutorial
  static constexpr int Front = 6;    // loading screens and urgent toasts
};
