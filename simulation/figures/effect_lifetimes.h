#pragma once
// How the two map effects end. The build effect switches itself off 2 s after each
// time it is switched on; the money effect plays its round once and switches its
// object off when its particles have stopped.
#include "engine/component.h"

class ParticleNodeBuild : public engine::Component {
 public:
  float time_ = 0;
  float lifeTime_ = 2;

  void OnEnable() override { time_ = 0; }
  void Update() override;
};

class ParticleSystem_money : public engine::Component {
 public:
  void Start() override;
};
