#pragma once
// The studio, room 8: four workbenches on which a monk crafts building materials from
// blueprints. A tap on an idle bench opens its production screen, a tap on a finished one
// pays the pieces through the reward popup and sends the monk to rest. The benches live
// in the save record; the manager places the monks at them and keeps the blueprint list.
#include <vector>

#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"

namespace engine {
class GameObject;
}
class ItemTemplate;
class MonkData;
class WorkbenchData;

class StudioManager : public BaseSingleton<StudioManager> {
 public:
  static constexpr int RoomId = 8;
  static constexpr int kBenches = 4;
  // The benches' tap areas in the studio's view.
  static constexpr int kBenchLayer = 8;

  void Init();
  void UpdateFuction();
  // The monks at the benches: working, or seated and turned once the work is done.
  void FlushWorkbench();
  // Collects a finished bench: the reward popup with its pieces, the monk to rest, the
  // bench idle again.
  void Harvest(int workbenchId);

  std::vector<WorkbenchData>& WorkbenchDatas();
  // Bench 1 to 4; null, logged, for any other number.
  WorkbenchData* Bench(int workbenchId);
  // Every craftable item, quickest first.
  const std::vector<const ItemTemplate*>& StudioItemConfigs();
  // The free monks whose attribute (1 to 3; any other counts 0) reaches the value, in
  // monk-list order.
  std::vector<MonkData> GetFreeMonks_ByAttAndValue(int attribute, int value) const;

 private:
  engine::Handle<engine::GameObject> ctr_;
  std::vector<const ItemTemplate*> studioItemConfigs_;
  bool registered_ = false;
};
