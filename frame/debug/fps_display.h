#pragma once
// A frame-time overlay, shown only in debug builds of the game (GameGate::isDebug).
#include "engine/component.h"

class FPSDisplay : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnGUI() override;

  float deltaTime = 0;
  float lastUpdateShowTime_ = 0;
  float updateTime_ = 0.5f;
  int frames_ = 0;
};
