/*
 * Answers shared lookups about rooms, monks and visitors, glides the camera to an object and
 * collects coins lying on the map. The save record is read afresh on each lookup, while the map
 * component is kept in a handle and searched for again once that is empty. Both camera entry
 * points end in Glide, which projects the object onto the camera's plane, adds the offset, clamps
 * the result and starts the tween. PickupMoney reaches the coins through the map's entrance, so
 * without a map or an entrance it collects nothing.
 */
#include "simulation/map/global_manager.h"

#include <algorithm>
#include <string>

#include "engine/camera.h"
#include "engine/world.h"
#include "frame/currency/coin_manager.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/room_equipment.h"
#include "frame/save/user_data_manager.h"
#include "frame/tween/anim_system.h"
#include "simulation/figures/money_script.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/map_random.h"
#include "tables/equipment_template.h"
#include "tables/map_names.h"

namespace {

constexpr int kDormitory = 4, kSideCourtyard = 12, kMonksPerRoom = 10, kLastRetainer = 18;
constexpr float kGlideSeconds = 0.5f;

// The point of the plane through `origin` facing `normal` nearest to `point`.
engine::Vector3 OntoPlane(engine::Vector3 point, engine::Vector3 origin, engine::Vector3 normal) {
  // Normalizing first makes `along` a true distance from the plane. With origin (0, 0, 0) and
  // normal (0, 0, 1), the point (2, 3, 5) has along = 5 and lands on (2, 3, 0).
  const engine::Vector3 n = normal.Normalized();
  const engine::Vector3 d = point - origin;
  const float along = d.x * n.x + d.y * n.y + d.z * n.z;
  return point - n * along;
}

// x into [left, right] and y into [down, up], each first against its upper bound.
engine::Vector3 WithinRange(engine::Vector3 target, const CameraCtrl* ctrl) {
  // Without a CameraCtrl there is no pan range, so the target passes unchanged. Because the lower
  // bound is applied last, left and down win if a range is ever inverted. z is not limited.
  if (!ctrl) return target;
  target.x = std::max(std::min(target.x, ctrl->right), ctrl->left);
  target.y = std::max(std::min(target.y, ctrl->up), ctrl->down);
  return target;
}

}  // namespace

::GameMap* GlobalManager::GameMap() {
  if (::GameMap* cached = mGamemap.get()) return cached;
  engine::GameObject* object = engine::World::Find(std::string(map_names::kGameMap));
  ::GameMap* found = object ? object->GetComponent<::GameMap>() : nullptr;
  // A failed search stores an empty handle, so the next call searches the scene again instead of
  // remembering the failure.
  mGamemap = found ? found->handle<::GameMap>() : engine::Handle<::GameMap>{};
  return found;
}

int GlobalManager::GetRoomEqNumById(int roomId) const { return RoomEquipmentSlotCount(roomId); }

std::vector<EquipmentData>* GlobalManager::GetRoomDataById(int roomId) const { return RoomEquipment(roomId); }

int GlobalManager::GetMonkBuffValue(int monkId) const {
  if (monkId < 1 || monkId > kLastRetainer) {
    Debuger::LogError("GetMonkBuffValue: no bed for monk " + std::to_string(monkId));
    return 0;
  }
  const int room = monkId <= kMonksPerRoom ? kDormitory : kSideCourtyard;
  // Numbers restart in the second room: monk 10 is slot 10 of room 4, monk 11 is slot 1 of room
  // 12.
  const int slot = monkId <= kMonksPerRoom ? monkId : monkId - kMonksPerRoom;
  const std::vector<EquipmentData>* beds = GetRoomDataById(room);
  // Entry 0 of the list is a placeholder, so the slot is the index without subtracting one. A
  // missing list or one too short for the slot counts as level 0, the same as a bed not bought.
  const int level = beds && slot < static_cast<int>(beds->size()) ? (*beds)[static_cast<size_t>(slot)].unlockSecondaryNum : 0;
  // A monk whose bed is not bought yet rests without its help: no fault.
  if (level == 0) return 0;
  // The row id packs room, slot and level, with two decimal digits each for slot and level: monk
  // 13 with a level 2 bed gives 12 * 10000 + 3 * 100 + 2 = 120302.
  const EquipmentTemplate* row = EquipmentTemplate::Tem(room * 10000 + slot * 100 + level);
  if (!row) {
    Debuger::LogError("GetMonkBuffValue: the bed of monk " + std::to_string(monkId) + " has no level " + std::to_string(level));
    return 0;
  }
  return row->value;
}

bool GlobalManager::IsUnLock_Customer(const std::string& key) const {
  const std::vector<std::string>& unlocked = UserDataManager::instance().UnlockCustomers();
  return std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
}

std::string GlobalManager::GetRandomCustomeId() const {
  const std::vector<std::string>& unlocked = UserDataManager::instance().UnlockCustomers();
  // DrawInt excludes its upper bound, so the size itself is never an index. At least one kind must
  // be unlocked before this is called, since an empty list has no entry to return.
  return unlocked[static_cast<size_t>(MapRandom::DrawInt(0, static_cast<int>(unlocked.size())))];
}

bool GlobalManager::GetIsRoomBedWorkingById(int roomId) const {
  if (roomId == 3) return isRoom3BedIsWorking;
  if (roomId == 2) return isRoom2BedIsWorking;
  return false;
}

void GlobalManager::LootAtTheModel(engine::GameObject* go, engine::Vector3 offset, float orthographicSize) {
  engine::Camera* camera = engine::Camera::MainCamera();
  if (!go || !camera) return;
  Glide(camera->gameObject(), *go, offset, orthographicSize, false, nullptr);
}

void GlobalManager::LootAtTheModel(engine::GameObject* go, engine::Vector3 offset, float orthographicSize,
                                   engine::Camera* camera, std::function<void()> callBack) {
  if (!go || !camera) return;
  Glide(camera->gameObject(), *go, offset, orthographicSize, true, std::move(callBack));
}

void GlobalManager::Glide(engine::GameObject& cameraObject, const engine::GameObject& go, engine::Vector3 offset,
                          float orthographicSize, bool local, std::function<void()> callBack) {
  const engine::GameObject* rig = cameraObject.parent();
  const auto at = [local](const engine::Transform& t) { return local ? t.localPosition() : t.position(); };
  // The plane goes through the camera's parent and faces the parent's forward direction; a camera
  // without a parent uses the plane through zero facing z.
  const engine::Vector3 origin = rig ? at(rig->transform()) : engine::Vector3{};
  const engine::Vector3 normal = rig ? rig->transform().forward() : engine::Vector3{0, 0, 1};
  CameraCtrl* ctrl = cameraObject.GetComponent<CameraCtrl>();
  // The offset is added after the projection and before the clamping, so it cannot push the view
  // outside the pan range in x or y.
  const engine::Vector3 target = WithinRange(OntoPlane(at(go.transform()), origin, normal) + offset, ctrl);
  // The `local` flag must match the space in which `at` read the positions, or the target would be
  // applied in the wrong space. The callback is moved into the tween's end handler and may be
  // empty.
  AnimSystem::Move(&cameraObject, std::nullopt, target, 0, kGlideSeconds, local, InterpType::Default, true,
                   RepeatType::Once, -1, nullptr, [callBack = std::move(callBack)](const AnimParameter&) {
                     if (callBack) callBack();
                   });
  if (ctrl) ctrl->SetOrthographicSize(orthographicSize);
}

bool GlobalManager::PickupMoney(int MyAreaId, engine::Transform* transform, bool isAddCoin) {
  BigDecimal sum("0");
  ::GameMap* map = GameMap();
  Entrance* entrance = map ? map->MyEntrance.get() : nullptr;
  if (entrance) {
    auto& lying = entrance->CurMoneyScripts;
    // Walking from the back lets entries be erased without shifting those still to be visited. For
    // areas [1, gone, 2, 1] and area 1, the last, the gone and the first entry are removed and
    // only the coin of area 2 stays.
    for (size_t i = lying.size(); i-- > 0;) {
      MoneyScript* coin = lying[i].get();
      // An empty handle belongs to no area and gets past this test, so any pickup also clears such
      // entries from the list.
      if (coin && coin->MyAreaId != MyAreaId) continue;
      lying.erase(lying.begin() + static_cast<std::ptrdiff_t>(i));
      if (!coin) continue;
      sum = sum + coin->gain_;
      coin->ShowTween();
    }
  }
  // The result depends on the sum, not on the number of coins. With isAddCoin false the coins
  // still leave the list and play their tween, but nothing is credited here, so the caller has to
  // deal with the money.
  const bool collected = sum.ToString() != "0";
  if (collected && isAddCoin) {
    CoinManager::instance().AddCoin(sum, true, GetItemSourceType::scene, false);
    EventMgr::Notify(EventUtil::onShowHudNumber, transform, sum.ToString());
  }
  return collected;
}
