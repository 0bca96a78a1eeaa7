#pragma once
// Loads the game scene whenever the native library reports its privacy dialog.
#include "engine/component.h"

class WaitMgr : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void TurnToScene();

 private:
  int gdprHandler_ = 0;
};
