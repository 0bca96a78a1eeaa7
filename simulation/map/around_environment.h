#pragma once
// The map showing the player's progress: which areas are restored and which still lie
// under mist, the equipment looks of every room at their levels, the farm's fields and
// the studio's benches, the monk on duty at the hall's post, the hall's wooden fish, the
// dormitory's free-monk count and the stages of the retainer rescue. Each is redrawn on
// its own event, from the save record alone. At start-up it also raises the map's fixed
// HUD anchors and starts the activity managers.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "tables/map_names.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

class AroundEnvironment : public engine::Component {
 public:
  // The area object of unlock step n at index n; the two mist covers at 23 and 24.
  std::vector<engine::Handle<engine::GameObject>> mRooms;
  // By scene room id (0 to 13): the parent of the room's equipment models, one child per slot
  // named by its number, holding one look per level named by the look's sprite name.
  std::vector<engine::Handle<engine::GameObject>> EquipmentTrs =
      std::vector<engine::Handle<engine::GameObject>>(map_names::kSceneRooms + 1);
  // The hall's duty post; its child "Model" carries the monk on duty.
  engine::Handle<engine::GameObject> mTower3Trs;
  engine::Handle<engine::WorldText> room4Num;
  engine::Handle<engine::GameObject> room5muyu;
  engine::Handle<engine::GameObject> room12SaveManHud;
  engine::Handle<engine::GameObject> room12SaveManBtn;
  engine::Handle<engine::GameObject> room12SaveMan;
  // Look-at points of the street and the two towers, for the task go-to buttons.
  engine::Handle<engine::GameObject> mLookMarkingTrs;
  engine::Handle<engine::GameObject> mLookTower1Trs;
  engine::Handle<engine::GameObject> mLookTower2Trs;

  void Configure(const engine::Params& params) override;
  void OnDestroy() override;

  // Once, from the map's set-up.
  void Init();

  // The area object of unlock step `index`, or none.
  engine::GameObject* FindRoomGameObject(int index) const;
  // Among the children of the room's equipment parent, the last one named equipmentId
  // (a slot, field or bench number); none when there is none.
  engine::GameObject* FindGoByRoomidAndEquipmentId(int roomId, const std::string& equipmentId) const;

  void FlushRooms();
  void FlushRoom4Num();
  void FlushRoom12SaveManState();
  void FlushMuyuState();
  void FlushTowerModel();
  void FlushEquipments(int roomId);

 private:
  void RegisterHandlers(bool on);
  void RaiseHudAnchors();
  engine::GameObject* EquipmentParent(int roomId) const;
  void FlushPlainRoom(int roomId, engine::GameObject& parent);
  // The pieces of a guest room on its board: each stands on its saved footprint, which
  // becomes walls of the board.
  void FlushGuestRoom(int roomId, engine::GameObject& parent);
  void FlushFieldsOrBenches(int roomId, engine::GameObject& parent);

  bool registered_ = false;
};
