#pragma once
// The marker of one begging slot on the begging map: over its scene point it shows the
// spot's name, the lock plate of the next spot, the trip under way with its monks' heads
// and time, or the solo trip of one monk. A tap on it is the begging map's Enter.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

class BegData;
class BegTemplate;
class UIBegPanel;

class HudHint : public engine::Component {
 public:
  // The slot at that position of the save record's list.
  void Init(int slot, engine::GameObject& point, engine::Vector3 offset, UIBegPanel* parent);
  void Update() override;

  const BegTemplate* config_ = nullptr;
  int myData = -1;

 private:
  void ThreeInit();
  void SoloInit();
  void SetHead(int i, int monkId);
  void Follow(bool on);
  BegData* Slot() const;

  engine::Handle<engine::GameObject> followTrs_;
  engine::Vector3 offset_{};
  UIBegPanel* parent_ = nullptr;
};
