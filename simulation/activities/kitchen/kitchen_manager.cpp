/*
 * Draws the kitchen from the save record and turns taps into opened panels. FlushDesk pairs
 * resting monks with free desks by writing their ids into the desk records; a tap or BeginEat then
 * asks DeskOffersMonk, which checks the record and the monk's state afresh. BeginEat clears the
 * id, starts the desk's cooldown and cuts the monk's rest short. Init has to find the desks first,
 * or there is nothing to draw them on. The countdowns are set and read here, but not run down.
 */
#include "simulation/activities/kitchen/kitchen_manager.h"

#include <algorithm>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/save/equipment_data.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/room_view_parts.h"
#include "simulation/figures/entity.h"
#include "simulation/game_ui.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/tap_point.h"
#include "tables/global_template.h"
#include "tables/item_template.h"
#include "tables/map_names.h"

namespace {

float Global(const char* name) {
  const GlobalTemplate* row = GlobalTemplate::Tem(name);
  return row ? row->goobal_num : 0;
}

// The kitchen's slot i of room 7 (1 the cooking bench, 2 to 5 the desks), or none.
const EquipmentData* Slot(int slot) {
  const std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(KitchenManager::RoomId);
  if (!slots || slot < 0 || static_cast<size_t>(slot) >= slots->size()) return nullptr;
  return &(*slots)[static_cast<size_t>(slot)];
}

// An id of "0" never matches, even if a record carries it. The pointer leads into the save's own
// vector, so use it before monks are added or removed.
MonkData* MonkById(const std::string& id) {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  for (MonkData& monk : monks)
    if (monk.id == id && id != "0") return &monk;
  return nullptr;
}

}  // namespace

void KitchenManager::Init() {
  ctr_ = nullptr;
  // Without clearing, a second Init would append its desks as entries 4 to 7 and Desk(0) would
  // still give the old one.
  desks_.clear();
  deskTimes_.clear();
  engine::GameObject* ctr = RoomViewCtr(RoomId);
  if (!ctr) {
    Debuger::LogError("the kitchen's room holds no \"Ctr\"");
    return;
  }
  ctr_ = ctr->handle();
  engine::GameObject* desks = ctr->Find("Desk");
  for (int d = 0; d < kDesks; ++d) {
    engine::GameObject* desk = desks && d < desks->childCount() ? desks->GetChild(d) : nullptr;
    // A desk that is not found still gets an empty handle, so that position in the list stays
    // equal to the desk's number.
    desks_.push_back(desk ? desk->handle() : engine::Handle<engine::GameObject>());
    engine::GameObject* time = desk ? desk->Find("CD/Time") : nullptr;
    engine::WorldText* text = time ? time->GetComponent<engine::WorldText>() : nullptr;
    deskTimes_.push_back(text ? text->handle<engine::WorldText>() : engine::Handle<engine::WorldText>());
  }
  FlushDesk();
}

engine::GameObject* KitchenManager::Desk(int deskId) const {
  if (deskId < 0 || static_cast<size_t>(deskId) >= desks_.size()) return nullptr;
  return desks_[static_cast<size_t>(deskId)].get();
}

void KitchenManager::UpdateFuction() {
  FlushModel();
  TapInView();
}

void KitchenManager::FlushModel() {
  if (GlobalManager::instance().BeInRoomNow != RoomId) return;
  // Finished dishes stay in the queue with a countdown of 0, so a filled queue alone does not mean
  // that the cook is at work.
  const bool cooking = std::any_of(FoodList().begin(), FoodList().end(),
                                   [](const MakeFoodData& dish) { return !dish.isWait && dish.curCountdown > 0; });
  if (engine::GameObject* ctr = ctr_.get()) {
    ShowRoomViewPart(ctr, "Model/Work", cooking);
    ShowRoomViewPart(ctr, "Model/Idle", !cooking);
    if (cooking) {
      // Only level 3 has a fire of its own; any other level, including the 0 of a missing bench,
      // shows "Fire12".
      const bool third = GetCookingBenchCurLv() == 3;
      ShowRoomViewPart(ctr, "Model/Work/Fire3", third);
      ShowRoomViewPart(ctr, "Model/Work/Fire12", !third);
    }
  }
  std::vector<DeskData>& desks = KitchenDeskDatas();
  for (size_t d = 0; d < desks.size() && d < deskTimes_.size(); ++d)
    if (desks[d].curCountdown > 0)
      if (engine::WorldText* text = deskTimes_[d].get())
        text->setText(GameCommon::TransTimeSecondIntToString(desks[d].curCountdown, true));
}

void KitchenManager::TapInView() {
  const std::optional<engine::Vector2> point = TapPoint();
  if (!point || GameUi::Current().IsHitUI() || UserDataManager::IsDragCamera) return;
  if (GlobalManager::instance().BeInRoomNow != RoomId) return;
  GameMap* map = GlobalManager::instance().GameMap();
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  engine::Camera* camera = cameras ? cameras->RoomCamera(RoomId) : nullptr;
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(*point);
  namespace layer = map_names::layer;
  // This layer is tried first and returns on a hit, so a desk is tested only where the ray misses
  // the kitchen view's colliders.
  if (engine::Physics::Raycast(ray, 1000, 1 << layer::kKitchenView)) {
    GameUi::Current().Open(to_open::Kitchen{});
    FendrakeHelper::Track("kitchen", {2, "", ""});
    return;
  }
  const auto hit = engine::Physics::Raycast(ray, 1000, 1 << layer::kKitchenDesk);
  if (!hit) return;
  const std::string& name = hit->gameObject().name();
  // The name must be exactly one digit: "2" gives desk 2, while "02", "4" or an empty name gives
  // -1 and is logged.
  const int deskId = name.size() == 1 && name[0] >= '0' && name[0] <= '3' ? name[0] - '0' : -1;
  if (deskId < 0) {
    Debuger::LogError("a kitchen desk is named \"" + name + "\", not \"0\" to \"3\"");
    return;
  }
  if (!DeskOffersMonk(deskId)) return;  // no bubble: nobody to feed at this desk
  GameUi::Current().Open(to_open::MonkEat{deskId});
}

void KitchenManager::FlushDesk() {
  std::vector<DeskData>& desks = KitchenDeskDatas();
  const int inUse = GetDeskNum();
  const std::vector<std::string> resting = DutyManager::instance().GetSleepMonks();
  size_t k = 0;
  for (int d = 0; d < kDesks && static_cast<size_t>(d) < desks.size(); ++d) {
    DeskData& record = desks[static_cast<size_t>(d)];
    engine::GameObject* desk = Desk(d);
    // Everything is hidden first, so each branch below only has to show what its state needs.
    for (const char* part : {"qipao", "Model", "Dish", "CD"}) ShowRoomViewPart(desk, part, false);
    // Desks in use are numbered from 0 without gaps, so from here on none is owned; the id is
    // dropped so that no monk stays assigned to one.
    if (d >= inUse) {
      record.monkId = "";
      continue;
    }
    // A cooling desk takes no monk, as k does not move. With three desks in use, desk 0 cooling
    // and monks A and B resting, desk 1 gets A and desk 2 gets B.
    if (record.curCountdown > 0) {
      ShowRoomViewPart(desk, "CD", true);
      ShowRoomViewPart(desk, "Dish", true);
      ShowRoomViewPart(desk, "Dish/Food", false);
      continue;
    }
    if (k >= resting.size()) {
      record.monkId = "";  // nobody waits here: a stale id must not be served
      continue;
    }
    const std::string& monkId = resting[k++];
    record.monkId = monkId;
    ShowRoomViewPart(desk, "qipao", true);
    if (engine::GameObject* icon = desk ? desk->Find("qipao/monkIcon") : nullptr)
      if (auto* sprite = icon->GetComponent<engine::SpriteRenderer>()) sprite->setSprite(engine::Sprites::Find("Icon:head_" + monkId));
    FendrakeHelper::Track("kitchen", {9, "", monkId});
  }
}

bool KitchenManager::AddFood(const std::string& itemId) {
  UserDataManager& save = UserDataManager::instance();
  if (static_cast<int>(FoodList().size()) >= save.FoodSiteMaxNum()) return false;
  const ItemTemplate* dish = ItemTemplate::Tem(itemId);
  MakeFoodData entry;
  entry.itemId = itemId;
  // The table's time is multiplied by 60: a kitchenTime of 5 starts at 300. An item without a row
  // starts at 0 and so never counts as cooking.
  entry.curCountdown = static_cast<float>(dish ? dish->kitchenTime : 0) * 60;
  entry.isWait = false;
  FoodList().push_back(std::move(entry));
  return true;
}

bool KitchenManager::DeskOffersMonk(int deskId) {
  std::vector<DeskData>& desks = KitchenDeskDatas();
  if (deskId < 0 || deskId >= GetDeskNum() || static_cast<size_t>(deskId) >= desks.size()) return false;
  const DeskData& desk = desks[static_cast<size_t>(deskId)];
  // An absent id is treated like an empty one, so the dereference below is reached only when there
  // is a value.
  if (desk.curCountdown > 0 || desk.monkId.value_or("").empty()) return false;
  const MonkData* monk = MonkById(*desk.monkId);
  // The record may be older than the monk's state: one who has stopped resting since the last
  // FlushDesk is no longer offered.
  return monk && monk->state == MonkData::kResting;
}

bool KitchenManager::BeginEat(int deskId) {
  if (!DeskOffersMonk(deskId)) {
    Debuger::LogError("desk " + std::to_string(deskId) + " has no resting monk to serve");
    return false;
  }
  // DeskOffersMonk has just confirmed the index, the id and the monk, which is why none of them is
  // checked again in this method.
  DeskData& record = KitchenDeskDatas()[static_cast<size_t>(deskId)];
  const std::string monkId = *record.monkId;
  engine::GameObject* desk = Desk(deskId);
  ShowRoomViewPart(desk, "qipao", false);
  ShowRoomViewPart(desk, "Model", true);
  ShowRoomViewPart(desk, "Dish", true);
  ShowRoomViewPart(desk, "Dish/Food", true);
  ShowRoomViewPart(desk, "CD", false);
  if (engine::GameObject* model = desk ? desk->Find("Model") : nullptr) {
    // Clears the figure of an earlier meal. Going from the last child to the first keeps the
    // remaining indexes valid even if a child leaves the list at once.
    for (int i = model->childCount() - 1; i >= 0; --i) engine::World::Destroy(model->GetChild(i));
    if (engine::GameObject* figure =
            engine::World::InstantiateResource(std::string(map_names::kRoleMonkTemplate) + monkId, model)) {
      if (auto* collider = figure->GetComponent<engine::BoxCollider>()) collider->setEnabled(false);
      figure->transform().setLocalPosition({0, 0, 0});
      figure->transform().setLocalScale({1, 1, 1});
      if (auto* monk = figure->GetComponent<Entity>()) monk->ShowFrontLooping("actor_eat");
    }
  }
  // Leaves a last sliver of rest instead of ending it here, so the monk wakes through the ordinary
  // countdown.
  MonkById(monkId)->sleepCountdown = 0.01f;
  record.monkId = "";
  // The cooldown starts with the meal, not after it: with a cooldown of 60 and an eating time of
  // 10, about 50 are left when "CD" appears.
  record.curCountdown = Global("kitchenDeskCD");
  // The timer holds a handle, not a pointer, because the desk may be gone when it fires; get()
  // then gives null and ShowRoomViewPart does nothing.
  engine::Handle<engine::GameObject> eating = desk ? desk->handle() : engine::Handle<engine::GameObject>();
  Timer::DelayCallBack(Global("kitchenDeskEatTime"), [eating](const TimerArgs&) {
    engine::GameObject* done = eating.get();
    ShowRoomViewPart(done, "Dish/Food", false);
    ShowRoomViewPart(done, "Model", false);
    ShowRoomViewPart(done, "CD", true);
  });
  return true;
}

int KitchenManager::GetCookingBenchLv() const {
  const EquipmentData* bench = Slot(1);
  return bench ? bench->unlockSecondaryNum : 0;
}

int KitchenManager::GetCookingBenchCurLv() const {
  const EquipmentData* bench = Slot(1);
  return bench ? bench->curSecondaryId : 0;
}

int KitchenManager::GetDeskNum() const {
  int owned = 0;
  // Counts the owned slots without keeping which they are: slots 2 and 4 owned give 2, so desks 0
  // and 1 are in use.
  for (int slot = 2; slot <= 5; ++slot)
    if (const EquipmentData* desk = Slot(slot); desk && desk->unlockSecondaryNum > 0) ++owned;
  return owned;
}

std::vector<MakeFoodData>& KitchenManager::FoodList() { return UserDataManager::instance().FoodList(); }

std::vector<DeskData>& KitchenManager::KitchenDeskDatas() { return UserDataManager::instance().KitchenDeskDatas(); }

const std::vector<const ItemTemplate*>& KitchenManager::KitchenItemConfigs() {
  // A flag rather than a test for an empty list, so a table without dishes is not searched again
  // on each call.
  if (dishesRead_) return dishes_;
  dishesRead_ = true;
  for (const ItemTemplate* item : ItemTemplate::Dic())
    if (item->isGetFromKitchen > 0) dishes_.push_back(item);
  // Stable, so dishes with equal cooking times keep their table order.
  std::stable_sort(dishes_.begin(), dishes_.end(),
                   [](const ItemTemplate* a, const ItemTemplate* b) { return a->kitchenTime < b->kitchenTime; });
  return dishes_;
}
