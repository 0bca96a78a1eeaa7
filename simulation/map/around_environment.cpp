/*
 * Brings the scene in line with the save by switching areas, furniture looks, labels and figures
 * on or off. Init draws part of that state, registers the flush methods as event handlers and
 * starts the activity managers; from then on an event repeats just the flush it is tied to. The
 * flushes read the save afresh each time and keep no copy. FlushGuestRoom also writes, since a
 * piece that does not fit its board gets a new place in its record. OnDestroy takes the handlers
 * off again.
 */
#include "simulation/map/around_environment.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "simulation/activities/story/plot_manager.h"
#include "simulation/activities/studio/studio_manager.h"
#include "simulation/figures/drag_gameobject.h"
#include "simulation/figures/entity.h"
#include "simulation/figures/game_board.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/map_names.h"
#include "tables/studio_template.h"

namespace {

constexpr int kFarm = 6, kStudio = 8, kFieldsOrBenches = 4, kMostRetainers = 8, kLastMonk = 18;

bool Owns(int step) {
  const std::vector<int>& owned = UserDataManager::instance().UnlockRoomIds();
  return std::find(owned.begin(), owned.end(), step) != owned.end();
}

// Under `holder`, exactly the child named `look` active (none when `look` is empty).
void ShowOnlyLook(engine::GameObject& holder, std::string_view look) {
  // Each child is set either way, so the look shown before goes off in the same pass. A name that
  // no child bears hides them all.
  for (const auto& child : holder.children()) child->SetActive(!look.empty() && child->name() == look);
}

// Under a slot's model, only the look of the slot's level in use.
void ShowLevelLook(int roomId, const EquipmentData& slot, engine::GameObject& model) {
  // Room 2, slot 3, level 4 gives row 20304, so slot and level must stay below 100 to keep the ids
  // apart. Without a row the error is logged and all looks are hidden.
  const EquipmentTemplate* row = EquipmentTemplate::Tem(roomId * 10000 + slot.primaryId * 100 + slot.curSecondaryId);
  if (!row) Debuger::LogError(fmt::format("room {} slot {} has no level {}", roomId, slot.primaryId, slot.curSecondaryId));
  ShowOnlyLook(model, row ? row->spritename : std::string_view{});
}

engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
  engine::GameObject* o = object.get();
  return o ? &o->transform() : nullptr;
}

}  // namespace

void AroundEnvironment::Configure(const engine::Params& params) {
  params.references("mRooms", mRooms);
  params.references("EquipmentTrs", EquipmentTrs);
  params.reference("mTower3Trs", mTower3Trs);
  params.reference("room4Num", room4Num);
  params.reference("room5muyu", room5muyu);
  params.reference("room12SaveManHud", room12SaveManHud);
  params.reference("room12SaveManBtn", room12SaveManBtn);
  params.reference("room12SaveMan", room12SaveMan);
  params.reference("mLookMarkingTrs", mLookMarkingTrs);
  params.reference("mLookTower1Trs", mLookTower1Trs);
  params.reference("mLookTower2Trs", mLookTower2Trs);
}

void AroundEnvironment::Init() {
  FlushRooms();
  FlushRoom4Num();
  FlushRoom12SaveManState();
  // The handlers go on before the managers start, so an event raised during their start already
  // finds them.
  RegisterHandlers(true);
  RaiseHudAnchors();
  DutyManager::instance().RegisterEvent();
  PlotManager::instance().CheckPlot();
  FarmManager::instance().Init();
  KitchenManager::instance().Init();
  StudioManager::instance().Init();
  if (engine::Transform* hud = TransformOf(room12SaveManHud)) EventMgr::Notify(EventUtil::onShowRoom12Hud, hud);
}

// The handlers leave with the scene, so that a later game's raise finds none of them.
void AroundEnvironment::OnDestroy() { RegisterHandlers(false); }

void AroundEnvironment::RegisterHandlers(bool on) {
  // Makes a repeated call harmless: a second registration adds nothing, and a scene destroyed
  // before Init has nothing to remove.
  if (on == registered_) return;
  registered_ = on;
  // One list serves both directions, so a handler added below is also removed. The parameters are
  // generic because FlushEquipments takes a room id and the other handlers take nothing.
  const auto flip = [on](int event, auto* self, auto method) {
    if (on) {
      EventMgr::Register(event, self, method);
    } else {
      EventMgr::Unregister(event, self, method);
    }
  };
  flip(EventUtil::onEquipmentsChange, this, &AroundEnvironment::FlushEquipments);
  flip(EventUtil::onFlushAroundEnvironment_room, this, &AroundEnvironment::FlushRooms);
  flip(EventUtil::onFlushTowerDisplay, this, &AroundEnvironment::FlushTowerModel);
  flip(EventUtil::onFlushRoomHud, this, &AroundEnvironment::FlushRoom4Num);
  flip(EventUtil::onFlushMuyuState, this, &AroundEnvironment::FlushMuyuState);
  flip(EventUtil::onShowRoom12SaveBtn, this, &AroundEnvironment::FlushRoom12SaveManState);
}

void AroundEnvironment::RaiseHudAnchors() {
  const auto raise = [](int event, engine::Transform* anchor, int id) {
    if (anchor) EventMgr::Notify(event, anchor, id);
  };
  // Takes an index into mRooms, which is an unlock step, while the last number of each raise is
  // the id sent with the event: step 4 goes out as room 6 and step 9 as room 5. An area missing
  // from the scene raises no event.
  const auto area = [this](int step) {
    engine::GameObject* found = FindRoomGameObject(step);
    return found ? &found->transform() : nullptr;
  };
  raise(EventUtil::onShowHudTower, area(5), 1);
  raise(EventUtil::onShowHudTower, area(7), 2);
  raise(EventUtil::onShowHudTower, TransformOf(mTower3Trs), 3);
  raise(EventUtil::onShowHudRoom, area(4), 6);
  raise(EventUtil::onShowHudRoom, area(9), 5);
  raise(EventUtil::onShowHudRoom, area(10), 7);
  raise(EventUtil::onShowHudRoom, area(12), 8);
}

// The index is an unlock step or one of the two covers, not a room id.
engine::GameObject* AroundEnvironment::FindRoomGameObject(int index) const {
  if (index < 0 || index >= static_cast<int>(mRooms.size())) return nullptr;
  return mRooms[static_cast<size_t>(index)].get();
}

engine::GameObject* AroundEnvironment::EquipmentParent(int roomId) const {
  if (roomId < 0 || roomId >= static_cast<int>(EquipmentTrs.size())) return nullptr;
  return EquipmentTrs[static_cast<size_t>(roomId)].get();
}

engine::GameObject* AroundEnvironment::FindGoByRoomidAndEquipmentId(int roomId, const std::string& equipmentId) const {
  const engine::GameObject* parent = EquipmentParent(roomId);
  if (parent == nullptr) return nullptr;
  engine::GameObject* found = nullptr;
  // Only direct children are searched, and if several bear the name the last one is returned.
  for (const auto& child : parent->children())
    if (child->name() == equipmentId) found = child.get();
  return found;
}

void AroundEnvironment::FlushRooms() {
  // All areas go off first, so one whose step is no longer owned disappears. The covers lie in the
  // same list, which is why they are set after the loops.
  for (const auto& area : mRooms)
    if (engine::GameObject* object = area.get()) object->SetActive(false);
  int owned = 0;
  for (const int step : UserDataManager::instance().UnlockRoomIds()) {
    // A step outside the map is not counted either, so it cannot lift a cover early.
    if (step < 1 || step > map_names::kUnlockSteps) {
      Debuger::LogError("the save owns unlock step " + std::to_string(step) + ", which the map does not have");
      continue;
    }
    ++owned;
    if (engine::GameObject* area = FindRoomGameObject(step)) area->SetActive(true);
  }
  // The covers go by the number of steps owned, not by which ones: with 7 both stand, from 8 to 13
  // only the second, from 14 neither.
  if (engine::GameObject* cover = FindRoomGameObject(map_names::kCoverOfStep8)) cover->SetActive(owned < 8);
  if (engine::GameObject* cover = FindRoomGameObject(map_names::kCoverOfStep14)) cover->SetActive(owned < 14);
}

void AroundEnvironment::FlushRoom4Num() {
  engine::WorldText* label = room4Num.get();
  if (!label) return;
  // The label stays hidden until step 2 is owned; after that it shows free monks over all monks,
  // such as 2/5.
  const bool shown = Owns(2);
  label->gameObject().SetActive(shown);
  if (!shown) return;
  const DutyManager& duty = DutyManager::instance();
  label->setText(fmt::format("{}/{}", duty.GetFreeMonkNum(1), duty.GetMonkNum(1)));
}

void AroundEnvironment::FlushRoom12SaveManState() {
  const int retainers = DutyManager::instance().GetMonkNum(2);
  const float cd = UserDataManager::instance().Room12_saveCD();
  // The prompt needs exactly -1, while the man shows for anything up to 0: at -1 both are seen, at
  // 0 the man alone, at 30 neither. With 8 retainers both stay hidden whatever the time.
  if (engine::GameObject* prompt = room12SaveManBtn.get()) prompt->SetActive(retainers < kMostRetainers && cd == -1);
  if (engine::GameObject* man = room12SaveMan.get()) man->SetActive(retainers < kMostRetainers && cd <= 0);
}

void AroundEnvironment::FlushMuyuState() {
  // The fish shows only while no monk holds the hall's post.
  if (engine::GameObject* fish = room5muyu.get()) fish->SetActive(!UserDataManager::instance().Temple1Data().IsHaveMonk);
}

void AroundEnvironment::FlushTowerModel() {
  engine::GameObject* post = mTower3Trs.get();
  engine::GameObject* model = post ? post->Find(map_names::kModel) : nullptr;
  if (!model) return;
  // The old figures go before the post is looked at, so a post without a monk, or with an id that
  // has no figure, ends up empty.
  const auto& figures = model->children();
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) engine::World::Destroy(it->get());
  const DutyData& duty = UserDataManager::instance().Temple1Data();
  if (!duty.IsHaveMonk) return;
  // The id becomes part of the template's name below, so it is checked before a resource is asked
  // for.
  if (duty.MonkId < 1 || duty.MonkId > kLastMonk) {
    Debuger::LogError("the hall's post holds monk " + std::to_string(duty.MonkId) + ", who has no figure");
    return;
  }
  engine::GameObject* figure =
      engine::World::InstantiateResource(std::string(map_names::kRoleMonkTemplate) + std::to_string(duty.MonkId), model);
  if (!figure) return;
  // With its collider off, the figure takes no physics hits of its own.
  if (auto* collider = figure->GetComponent<engine::BoxCollider>()) collider->setEnabled(false);
  // Puts the figure at the model's origin and at the model's own scale, whatever the template
  // holds.
  figure->transform().setLocalPosition({0, 0, 0});
  figure->transform().setLocalScale({1, 1, 1});
  if (auto* monk = figure->GetComponent<Entity>()) monk->ShowFrontLooping(duty.IsDoing ? "actor_read" : "actor_idle");
}

void AroundEnvironment::FlushEquipments(int roomId) {
  engine::GameObject* parent = EquipmentParent(roomId);
  if (!parent) return;
  // FlushGuestRoom and FlushPlainRoom dereference this list without a check, so they may be called
  // only after it. The farm and the studio are reached only when they have no such list; any other
  // room without one is left alone.
  if (GlobalManager::instance().GetRoomDataById(roomId)) {
    if (roomId == 2 || roomId == 3) {
      FlushGuestRoom(roomId, *parent);
    } else {
      FlushPlainRoom(roomId, *parent);
    }
  } else if (roomId == kFarm || roomId == kStudio) {
    FlushFieldsOrBenches(roomId, *parent);
  }
}

void AroundEnvironment::FlushPlainRoom(int roomId, engine::GameObject& parent) {
  const std::vector<EquipmentData>& slots = *GlobalManager::instance().GetRoomDataById(roomId);
  // Slots count from 1; entry 0 is skipped. An empty list would do no harm, as the loop then never
  // runs.
  for (size_t i = 1; i < slots.size(); ++i) {
    const EquipmentData& slot = slots[i];
    const std::string name = std::to_string(slot.primaryId);
    bool found = false;
    for (const auto& child : parent.children()) {
      if (child->name() != name) continue;
      found = true;
      if (slot.unlockSecondaryNum <= 0) {
        child->SetActive(false);
        continue;
      }
      child->SetActive(true);
      // An unlocked slot with no level in use stays visible with its looks unchanged, whereas
      // FlushGuestRoom hides such a piece.
      if (slot.curSecondaryId > 0) ShowLevelLook(roomId, slot, *child);
    }
    if (!found) Debuger::Log("没找到:" + name);
  }
}

void AroundEnvironment::FlushGuestRoom(int roomId, engine::GameObject& parent) {
  std::vector<EquipmentData>& slots = *GlobalManager::instance().GetRoomDataById(roomId);
  ::GameMap* map = GlobalManager::instance().GameMap();
  GameBoard* board = map && roomId < static_cast<int>(map->Boards.size()) ? map->Boards[static_cast<size_t>(roomId)].get() : nullptr;
  for (size_t i = 1; i < slots.size(); ++i) {
    // A reference and not a copy, so that a changed turn or tile lands in the room's own list.
    EquipmentData& slot = slots[i];
    const std::string name = std::to_string(slot.primaryId);
    bool found = false;
    for (const auto& child : parent.children()) {
      if (child->name() != name) continue;
      found = true;
      if (slot.unlockSecondaryNum <= 0 || slot.curSecondaryId <= 0) {
        child->SetActive(false);
        continue;
      }
      child->SetActive(true);
      auto* piece = child->GetComponent<DragGameobject>();
      // Without a board, or on a child that cannot be dragged, only the look is updated and the
      // piece keeps its place.
      if (piece && board) {
        // The turn has to be set before XLength and YLength are asked, since the footprint depends
        // on which way the piece stands.
        piece->IsRotate = slot.isRotate;
        std::vector<GameTile*> footprint = board->GetGameTiles(slot.tileIndex, piece->XLength(), piece->YLength());
        if (footprint.empty()) {
          // Off the board as saved: the piece stands turned the other way, or else at the
          // first free place, and the record keeps where it now stands.
          piece->IsRotate = slot.isRotate = !slot.isRotate;
          footprint = board->GetGameTiles(slot.tileIndex, piece->XLength(), piece->YLength());
          if (footprint.empty()) {
            // Turned back first, so that the free place is sought for the direction that was
            // saved.
            piece->IsRotate = slot.isRotate = !slot.isRotate;
            slot.tileIndex = board->GetWorkableIndex(piece->XLength(), piece->YLength());
            footprint = board->GetGameTiles(slot.tileIndex, piece->XLength(), piece->YLength());
          }
        }
        piece->PlaceAt(slot.tileIndex);
        // Tiles are toggled piece by piece, so by the time a later slot is placed those of the
        // earlier ones have been done; changing the slot order can change the outcome.
        for (GameTile* tile : footprint) board->ToggleWall(tile);
      }
      ShowLevelLook(roomId, slot, *child);
    }
    if (!found) Debuger::Log("没找到:" + name);
  }
}

void AroundEnvironment::FlushFieldsOrBenches(int roomId, engine::GameObject& parent) {
  UserDataManager& save = UserDataManager::instance();
  for (int n = 1; n <= kFieldsOrBenches; ++n) {
    engine::GameObject* holder = parent.Find(std::to_string(n));
    if (!holder) continue;
    // Stays empty when the list is too short or the level has no row, and ShowOnlyLook then hides
    // every look of that holder.
    std::string_view look;
    if (roomId == kFarm) {
      const auto& fields = save.FarmFieldDatas();
      // The holder's number is the index itself, so entry 0 is not used: a list of 3 entries
      // serves holders 1 and 2, and holders 3 and 4 show nothing.
      const FarmTemplate* row = n < static_cast<int>(fields.size()) ? FarmTemplate::Tem(fields[static_cast<size_t>(n)].lv) : nullptr;
      if (row) look = row->sprite;
    } else {
      const auto& benches = save.WorkbenchDatas();
      const StudioTemplate* row = n < static_cast<int>(benches.size()) ? StudioTemplate::Tem(benches[static_cast<size_t>(n)].lv) : nullptr;
      if (row) look = row->sprite;
    }
    ShowOnlyLook(*holder, look);
  }
}
