#pragma once
// The map of the game scene, first version: it registers itself with GlobalManager,
// knows the monk-figure managers of rooms 4 and 12 among its children and hangs its
// handler on event 16 at Init. The rooms, the per-frame loop and the tap routing come
// with the map subsystem.
#include "engine/component.h"

class AroundEnvironment;
class Entrance;
class Room4Mgr;
class Room12Mgr;

class GameMap : public engine::Component {
 public:
  void Awake() override;
  void Init();

  Room4Mgr* MyRoom4 = nullptr;
  Room12Mgr* MyRoom12 = nullptr;
  AroundEnvironment* MyEnvironment = nullptr;
  Entrance* MyEntrance = nullptr;

 private:
  void OnShowSkill2VFX(int skill, float seconds);
};
