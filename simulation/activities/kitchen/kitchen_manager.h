#pragma once
// The kitchen of room 7: the cooking queue in the save record, the cook at the bench and
// the four eating desks where resting monks are fed and woken. It keeps no state of its
// own beyond the room's scene objects and the cached dish list.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine
class DeskData;
class ItemTemplate;
class MakeFoodData;

class KitchenManager : public BaseSingleton<KitchenManager> {
 public:
  static constexpr int RoomId = 7;
  static constexpr int kDesks = 4;

  // Finds room 7's objects under its "Ctr", then draws the desks. Called once when the
  // surroundings are set up.
  void Init();
  // Every frame: the cook and the desk times, then a tap in the kitchen's view.
  void UpdateFuction();
  void FlushModel();
  // Redraws the desks and hands the resting monks, in monk-list order, to the free ones.
  void FlushDesk();
  // Queues a dish; false when every cooking place is taken (done dishes keep theirs).
  bool AddFood(const std::string& itemId);
  // Serves the meal at a desk: the monk is shown eating and wakes on the next frame.
  // Refused (false, nothing changed, logged) unless the desk offers a resting monk.
  bool BeginEat(int deskId);
  // Whether the desk shows its bubble: in use, not cooling, holding a monk who rests.
  bool DeskOffersMonk(int deskId);

  int GetCookingBenchLv() const;
  int GetCookingBenchCurLv() const;
  // How many of room 7's slots 2 to 5 are owned; desks 0 to this − 1 are in use.
  int GetDeskNum() const;

  std::vector<MakeFoodData>& FoodList();
  std::vector<DeskData>& KitchenDeskDatas();
  // The dishes: item rows with isGetFromKitchen > 0, by ascending cooking time.
  const std::vector<const ItemTemplate*>& KitchenItemConfigs();

 private:
  engine::GameObject* Desk(int deskId) const;
  void TapInView();

  engine::Handle<engine::GameObject> ctr_;
  std::vector<engine::Handle<engine::GameObject>> desks_;
  std::vector<engine::Handle<engine::WorldText>> deskTimes_;
  std::vector<const ItemTemplate*> dishes_;
  bool dishesRead_ = false;
};
