#pragma once
// The game scene's controller: runs the game's set-up once per process, raises the
// per-frame event, saves when the app loses focus or quits, runs the offline catch-up,
// and draws the device-id label once the hidden switch has turned it on.
#include <optional>

#include "engine/component.h"
#include "engine/immediate_gui.h"

class GameGate : public engine::Component {
 public:
  static inline bool isDebug = false;
  static inline bool isLoad = false;

  std::optional<engine::GuiStyle> showDebugDeviceStyle;
  bool IsShowDebugDeviceUi = false;

  // The offline catch-up: applies the time away to the save record.
  void Offline();

  void OnEnable() override;
  void Update() override;
  void OnGUI() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SetUp();
  void ShowDeviceId(bool on);
};
