// The one pass that lowers every countdown of the save record by the frame time, and
// what happens when one of them ends. The owners of the records start the countdowns and
// settle the rewards; this pass only counts down and signals.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/time.h"
#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "simulation/game_ui.h"
#include "simulation/map/game_map.h"
#include "simulation/map/map_random.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"
#include "tables/global_template.h"
#include "tables/miner_template.h"

namespace {

// A missing row counts as 0 instead of failing. Without marketing_allCount, for example, no
// invitation is ever added, because a count of 0 is not below a limit of 0.
float Global(const char* name) {
  const GlobalTemplate* row = GlobalTemplate::Tem(name);
  return row ? row->goobal_num : 0;
}

// The constants the pass reads every frame, looked up once: the tables are constant data,
// and a lookup by a long name would allocate in every frame.
float MostInvitations() {
  // Read on the first call and kept for the rest of the run, so the tables must be loaded before
  // the first pass; a 0 from a missing row would stay.
  static const float most = Global("marketing_allCount");
  return most;
}

// Lowers a running countdown; true in the frame it ends. One at 0 or below is left alone.
bool Lower(float& countdown, float dt) {
  // This test makes the end fire once. With 0.01 left and a frame of 0.016 the value becomes
  // -0.006 and the result is true; in the next frame it is false. The value may therefore rest
  // slightly below 0, and readers must test for 0 or less.
  if (countdown <= 0) return false;
  countdown -= dt;
  return countdown <= 0;
}

// Ending and restarting take two frames: the frame in which the countdown ends adds one
// invitation, and the next one starts a new countdown if the count is still below the limit. At
// the limit nothing restarts until an invitation is used.
void Invitations(UserDataManager& save, float dt) {
  float& cd = save.CurMarketingCD();
  const int most = static_cast<int>(MostInvitations());
  if (cd > 0) {
    // Lower has to stand on the left: with the operands swapped, the countdown would stand still
    // while the count is at its limit.
    if (Lower(cd, dt) && save.CurMarketingCount() < most) {
      save.SetCurMarketingCount(save.CurMarketingCount() + 1);
      EventMgr::Notify(EventUtil::ChangeCurMarketingCount);
      EventMgr::Notify(EventUtil::onShowOutNumAdd);
    }
  } else if (save.CurMarketingCount() < most) {
    cd = Global("marketing_cd");
  }
}

void Monks(UserDataManager& save, GameMap& map, float dt) {
  std::vector<MonkData>& monks = save.MonkDatas();
  for (size_t i = 0; i < monks.size(); ++i) {
    if (!Lower(monks[i].sleepCountdown, dt)) continue;
    // Set before the rooms are refreshed, so that a refresh reading the record finds the monk
    // free.
    monks[i].state = MonkData::kFree;
    if (Room4Mgr* room4 = map.MyRoom4.get()) room4->FlushMonks(false);
    if (Room12Mgr* room12 = map.MyRoom12.get()) room12->FlushMonks(false);
    EventMgr::Notify(EventUtil::onFlushRoomHud);
  }
}

void BeggingTrips(UserDataManager& save, float dt) {
  for (::BegData& trip : save.BegData()) {
    if (!Lower(trip.CountDown, dt)) continue;
    EventMgr::Notify(EventUtil::onFlushBegState);
    FendrakeHelper::Track("beg", {5, trip.Id});
  }
}

// All fields count down side by side, unlike the dishes in the cooking queue. Two fields ending in
// the same frame send the events twice.
void FarmFields(UserDataManager& save, float dt) {
  std::vector<FarmFieldData>& fields = save.FarmFieldDatas();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!Lower(fields[i].curCountdown, dt)) continue;
    EventMgr::Notify(EventUtil::onFlushFarmState);
    EventMgr::Notify(EventUtil::onFlushRoomHud);
  }
}

void Workbenches(UserDataManager& save, float dt) {
  std::vector<WorkbenchData>& benches = save.WorkbenchDatas();
  for (size_t i = 0; i < benches.size(); ++i) {
    if (!Lower(benches[i].curCountdown, dt)) continue;
    EventMgr::Notify(EventUtil::onFlushWorkbenchState);
    EventMgr::Notify(EventUtil::onFlushRoomHud);
    FendrakeHelper::Track("studio", {6, std::to_string(i), std::to_string(benches[i].monkId)});
  }
}

void DutyPosts(UserDataManager& save, float dt) {
  // The addresses of the save's own records are held, since lowering copies would leave the save
  // unchanged. The order matters too: the loop recognises the hall's post by its place at index 2.
  DutyData* posts[] = {&save.Tower1Data(), &save.Tower2Data(), &save.Temple1Data()};
  for (DutyData* post : posts) {
    if (!Lower(post->CountDown, dt)) continue;
    post->IsSuc = true;
    EventMgr::Notify(EventUtil::onFlushTowerDisplay);
    if (post == posts[2]) EventMgr::Notify(EventUtil::onFlushRoomHud);
  }
}

// Only the first dish with time left cooks; the ones after it wait.
void CookingQueue(UserDataManager& save, float dt) {
  bool cooking = false;
  for (MakeFoodData& dish : save.FoodList()) {
    // Finished dishes are passed over and do not block the queue. With 0, 5 and 8 seconds left,
    // the first is skipped, the second cooks and the third is marked as waiting. When the second
    // ends, the third still waits for that frame and starts in the next.
    if (dish.curCountdown <= 0) continue;
    if (cooking) {
      dish.isWait = true;
      continue;
    }
    cooking = true;
    dish.isWait = false;
    if (!Lower(dish.curCountdown, dt)) continue;
    FendrakeHelper::Track("kitchen", {5, dish.itemId.value_or(""), ""});
    EventMgr::Notify(EventUtil::onFlushRoomHud);
  }
}

void EatingDesks(UserDataManager& save, float dt) {
  for (DeskData& desk : save.KitchenDeskDatas()) {
    if (!Lower(desk.curCountdown, dt)) continue;
    // The small overshoot below 0 is removed before the desks are refreshed, so they find exactly
    // 0.
    desk.curCountdown = 0;
    KitchenManager::instance().FlushDesk();
  }
}

void Rescue(UserDataManager& save, float dt) {
  float& cd = save.Room12_saveCD();
  if (!Lower(cd, dt)) return;
  cd = 0;
  EventMgr::Notify(EventUtil::onShowRoom12SaveBtn);
}

}  // namespace

// Runs once per frame from GameMap::Update, and one frame time serves every countdown. The farm's
// output is handled here because its countdown belongs to the map, not to the save record.
void GameMap::FlushAllCD() {
  UserDataManager& save = UserDataManager::instance();
  const float dt = engine::Time::deltaTime();
  Invitations(save, dt);

  std::vector<WorkMonkData>& miners = save.MinerMonkDatas();
  int working = 0;
  for (WorkMonkData& miner : miners) {
    if (Lower(miner.curCountdown, dt)) {
      EventMgr::Notify(EventUtil::onFlushFormTop);
      EventMgr::Notify(EventUtil::onFlushFarmRed);
    }
    // Counted after the lowering, so a miner whose time ends in this frame no longer contributes
    // to the output.
    if (miner.curCountdown > 0) ++working;
  }
  if (working == 0) {
    // -1 means that no output period is running. When the last miner stops, the period begun so
    // far is lost, and the next miner starts a full one.
    FarmGetItemCD = -1;
  } else if (FarmGetItemCD > 0) {
    if (Lower(FarmGetItemCD, dt)) {
      // One find for each miner working at the end of the period, however long each has been at
      // it: three miners make three attempts.
      for (int i = 0; i < working; ++i) AddItem_Farm();
      FarmGetItemCD = -1;
    }
  } else {
    // Reached in the frame after a period ends or when the first miner starts. A formOutputCD of
    // 60 at a MinerSpeed of 2 would give a period of 30 seconds.
    FarmGetItemCD = Global("formOutputCD") / static_cast<float>(UserDataManager::MinerSpeed);
  }

  Monks(save, *this, dt);
  BeggingTrips(save, dt);
  FarmFields(save, dt);
  Workbenches(save, dt);
  DutyPosts(save, dt);
  CookingQueue(save, dt);
  EatingDesks(save, dt);
  Rescue(save, dt);
}

bool GameMap::FarmIsFull() const {
  return ItemManager::instance().GetCurFarmItemNum() >= UserDataManager::instance().MinerCapacity();
}

// Fullness is tested anew for each find, so a period with several miners can fill the last places
// and lose the rest. The player is told only while the farm's form is open.
void GameMap::AddItem_Farm() {
  if (FarmIsFull()) {
    if (GameUi::Current().IsOpen(Screen::Form)) GameUi::Current().ToastKey("5016");
    return;
  }
  const std::string id = GetRandomKey();
  if (id.empty()) return;  // no mine row, or an empty drop cell: nothing found
  ItemManager::instance().AddItem(id, 1, false, GetItemSourceType::other);
  EventMgr::Notify(EventUtil::onFlushFormList);
}

// Picks a drop cell by weight, then one id from that cell. With weights 70, 20 and 10, a draw of
// 85 is not below 70 but is below 90, so drop2 is chosen; a draw equal to a boundary falls to the
// next cell.
std::string GameMap::GetRandomKey() const {
  const MinerTemplate* row = MinerTemplate::Tem(UserDataManager::instance().MinerLv());
  if (!row) return "";
  const float total = static_cast<float>(row->p1 + row->p2 + row->p3);
  const float r = MapRandom::DrawReal(0, total);
  const std::string_view cell = r < static_cast<float>(row->p1)             ? row->drop1
                                : r < static_cast<float>(row->p1 + row->p2) ? row->drop2
                                                                            : row->drop3;
  const std::vector<std::string> ids = GameCommon::StringToList_comma(cell);
  if (ids.empty()) return "";
  if (ids.size() == 1) return ids[0];
  // The size is passed as the upper bound, so the index is valid only as long as DrawInt leaves
  // that bound out.
  return ids[static_cast<size_t>(MapRandom::DrawInt(0, static_cast<int>(ids.size())))];
}
