// The store's setters with effects and the getters that build missing lists from the
// design tables.
#include <algorithm>

#include "engine/prefs.h"
#include "frame/common/common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/frame_hooks.h"
#include "frame/save/room_equipment.h"
#include "frame/save/user_data_manager.h"
#include "tables/beg_template.h"
#include "tables/equipment_template.h"
#include "tables/global_template.h"
#include "tables/plot_template.h"

namespace {

// Room ids as RoomSlots receives them; these rooms get extra set-up there.
constexpr int kGuestRoom1 = 2;
constexpr int kGuestRoom2 = 3;
constexpr int kMonkRoom = 4;
constexpr int kStartTile = 321;  // where a guest-room piece placed from the start stands
constexpr int kNotOnBoard = -1;
constexpr int kLastOwnBegSpot = 100;
constexpr int kSharedBegSpot = 101;
constexpr int kSharedBegSlots = 5;

// Absent and empty count alike here, so a getter using this test refills a list that was emptied;
// getters testing only `!field` leave an emptied list empty.
template <class T>
bool IsMissing(const List<T>& list) {
  return !list || list->empty();
}

}  // namespace

void UserDataManager::CheckTaskRed() { FrameHooks::CheckTaskRed(); }

void UserDataManager::SetStar(int value) {
  MyUserData().star = value;
  EventMgr::Notify(EventUtil::onCoinChanged);
  SaveUserData();
  // This copy lies outside the record's commit and does not pass its gate: it is set even when
  // IsSaveData is false and SaveUserData returned at once.
  engine::Prefs::SetInt("star", value);
}

void UserDataManager::SetGem(int value) {
  // The comparison needs the old value, so it comes before the assignment; spending or an
  // unchanged count makes no sound.
  if (value > MyUserData().gem && !MyUserData().isFirstEnterGame) Common::PlaySoundEffect("Common:sound_diamonds");
  MyUserData().gem = value;
  EventMgr::Notify(EventUtil::onCoinChanged);
  SaveUserData();
}

void UserDataManager::SetSignInNum(int value) {
  // Only 7 wraps: 6 is stored as 6, 7 as 0.
  MyUserData().signInNum = value == 7 ? 0 : value;
  SaveUserData();
}

// Unlike the setters above, this one does not save; the count reaches the store with the next
// save.
void UserDataManager::SetCurMarketingCount(int value) {
  MyUserData().cur_marketingCount = value;
  EventMgr::Notify(EventUtil::onFlushBtnOut);
}

// The reference points into the live record, so it dangles once LoadData, ClearData or
// SetMyUserData replaces that record.
std::vector<EquipmentData>& UserDataManager::RoomSlots(List<EquipmentData>& field, int roomId) {
  if (!IsMissing(field)) return *field;
  field.emplace();
  const int slots = RoomEquipmentSlotCount(roomId);
  // The inclusive bound adds a slot 0 that carries nothing but its id, so a slot's index equals
  // its primaryId; 8 slots give 9 entries.
  for (int i = 0; i <= slots; ++i) {
    EquipmentData slot;
    slot.primaryId = i;
    if (i >= 1) {
      // The key packs room, slot and level 1: room 2, slot 3 gives 20000 + 300 + 1 = 20301.
      // Without such a row, type and default are 0.
      const EquipmentTemplate* row = EquipmentTemplate::Tem(roomId * 10000 + i * 100 + 1);
      const int isdefault = row ? row->isdefault : 0;
      slot.type = static_cast<EquipmentType>(row ? row->type : 0);
      slot.curSecondaryId = isdefault;
      slot.isDestory = false;
      slot.unlockSecondaryNum = isdefault;
      if (roomId == kGuestRoom1 || roomId == kGuestRoom2) slot.tileIndex = isdefault == 1 ? kStartTile : kNotOnBoard;
      if (roomId == kMonkRoom && isdefault >= 1) {
        // MonkDatas builds its own first entry if it is missing, so this one is added behind it.
        // Slot 0 is already in the room's list, so a read of this room from the red-dot hook does
        // not start a second build, but it sees no slot from i on.
        MonkDatas().emplace_back(std::to_string(i), 1);
        CheckTaskRed();
      }
    }
    field->push_back(slot);
  }
  return *field;
}

std::vector<PlotData>& UserDataManager::StoryScenes(List<PlotData>& field, int posIndex) {
  if (!IsMissing(field)) return *field;
  field.emplace();
  // Scenes keep the table's order. If no row matches posIndex the list stays empty, and the table
  // is searched again at the next call.
  for (const PlotTemplate* row : PlotTemplate::Dic()) {
    if (row->posIndex != posIndex) continue;
    PlotData scene;
    scene.key = std::string(row->key);
    scene.pre = std::to_string(row->precondition);
    scene.needStar = row->needStar;
    scene.isComplete = false;
    field->push_back(std::move(scene));
  }
  return *field;
}

DutyData& UserDataManager::Duty(Record<DutyData>& field) {
  if (!field) field.emplace();
  return *field;
}

std::vector<MonkData>& UserDataManager::MonkDatas() {
  List<MonkData>& field = MyUserData().monkDatas;
  if (IsMissing(field)) field.emplace(1, MonkData());
  return *field;
}

std::vector<WorkMonkData>& UserDataManager::MinerMonkDatas() {
  List<WorkMonkData>& field = MyUserData().minerMonkDatas;
  if (IsMissing(field)) field.emplace(3, WorkMonkData());
  return *field;
}

std::vector<FarmFieldData>& UserDataManager::FarmFieldDatas() {
  List<FarmFieldData>& field = MyUserData().farmFieldDatas;
  // A list built here has four entries and so also passes the size check below, leaving with five.
  if (IsMissing(field)) field.emplace(std::vector<FarmFieldData>{FarmFieldData(), FarmFieldData(1), FarmFieldData(2), FarmFieldData(3)});
  // Saves from before the fourth field gain it at their first read.
  if (field->size() == 4) field->emplace_back(4);
  return *field;
}

std::vector<WorkbenchData>& UserDataManager::WorkbenchDatas() {
  List<WorkbenchData>& field = MyUserData().workbenchDatas;
  if (IsMissing(field))
    field.emplace(std::vector<WorkbenchData>{WorkbenchData(), WorkbenchData(1), WorkbenchData(2), WorkbenchData(3), WorkbenchData(4)});
  return *field;
}

std::vector<std::string>& UserDataManager::UnlockCustomers() {
  List<std::string>& field = MyUserData().unlockCustomers;
  // Customer ids are kept as text; an emptied list goes back to these two.
  if (IsMissing(field)) field.emplace(std::vector<std::string>{"1", "2"});
  return *field;
}

std::vector<DeskData>& UserDataManager::KitchenDeskDatas() {
  List<DeskData>& field = MyUserData().kitchenDeskDatas;
  if (!field) field.emplace(4, DeskData());
  return *field;
}

std::vector<::BegData>& UserDataManager::BegData() {
  List<::BegData>& field = MyUserData().begData;
  if (field) return *field;
  field.emplace();
  const auto addSlot = [&field](int id) {
    ::BegData slot;
    slot.Id = id;
    slot.IsDoing = false;
    field->push_back(slot);
  };
  // Rows above 100 are skipped, the shared spot's among them; rows 1, 2 and 101 give slots 1, 2
  // and then five with Id 101. The keys must be numeric, since std::stoi throws otherwise.
  for (const BegTemplate* row : BegTemplate::Dic()) {
    const int id = std::stoi(std::string(row->key));
    if (id <= kLastOwnBegSpot) addSlot(id);
  }
  for (int i = 0; i < kSharedBegSlots; ++i) addSlot(kSharedBegSpot);
  return *field;
}

std::vector<MakeFoodData>& UserDataManager::FoodList() {
  List<MakeFoodData>& field = MyUserData().foodList;
  if (!field) field.emplace();
  return *field;
}

std::vector<std::string>& UserDataManager::CurCustomerIds_Task() {
  List<std::string>& field = MyUserData().curCustomerIds_Task;
  if (!field) field.emplace();
  return *field;
}

std::vector<CustomerTaskData>& UserDataManager::CustomerTaskDatas() {
  List<CustomerTaskData>& field = MyUserData().customerTaskDatas;
  if (!field) field.emplace();
  return *field;
}

std::vector<int>& UserDataManager::UnlockRoomIds() {
  List<int>& field = MyUserData().unlockRooms;
  // A record without the list starts with room 1 unlocked.
  if (!field) field.emplace(std::vector<int>{1});
  return *field;
}

int UserDataManager::FoodSiteMaxNum() {
  int& field = MyUserData().foodSiteMaxNum;
  // Zero or less means not set yet. When the table row is missing the result is 0, so the next
  // call looks it up again.
  if (field <= 0) {
    const GlobalTemplate* row = GlobalTemplate::Tem("kitchenDefaultGrid");
    field = row ? static_cast<int>(row->goobal_num) : 0;
  }
  return field;
}

bool UserDataManager::IsSentedTaskKeys(const std::string& taskKey) {
  List<std::string>& field = MyUserData().sentedTaskKeys;
  if (!field) field.emplace();
  if (std::find(field->begin(), field->end(), taskKey) != field->end()) return true;
  // Asking records the key in memory without saving. RefreshDaliyInfo drops keys whose task row
  // has active above 0, so those answer false once more after the daily refresh.
  field->push_back(taskKey);
  return false;
}
