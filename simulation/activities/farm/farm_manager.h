#pragma once
// The farm, room 6: four fields on which a free monk grows one crop at a time. A tap on an
// idle field opens the sowing, a tap on a ripe one harvests it through the reward popup
// and sends the monk to rest. The fields live in the save record; the manager places the
// monks and crops in the room view and keeps the crop list.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"

namespace engine {
class GameObject;
}
class FarmFieldData;
class ItemTemplate;

class FarmManager : public BaseSingleton<FarmManager> {
 public:
  static constexpr int RoomId = 6;
  static constexpr int kFields = 4;

  // Finds the room's "Ctr", places the fields' widgets, draws the fields and redraws them
  // whenever a field ripens.
  void Init();
  // A tap in the farm's view.
  void UpdateFuction();
  // The fields' monks and crops as their records are.
  void FlushFarm();
  // Sows a crop on a field with a monk; refused, logged, for a field, a monk or a crop
  // that does not exist.
  void BeginFarm(int farmFiledId, int monkId, const std::string& itemId);
  // Harvests a ripe field: the reward popup with the yield, the monk to rest, the field
  // idle again.
  void Harvest(int fieldId);

  std::vector<FarmFieldData>& FarmFieldDatas();
  // Field 1 to 4; null, logged, for any other number.
  FarmFieldData* Field(int fieldId);
  // Every crop, quickest first.
  const std::vector<const ItemTemplate*>& FarmItemConfigs();
  // What a field of level `lv` yields with a monk of stamina `att1`.
  static int Yield(int lv, int att1);

 private:
  engine::Handle<engine::GameObject> ctr_;
  std::vector<const ItemTemplate*> farmItemConfigs_;
  bool registered_ = false;
};
