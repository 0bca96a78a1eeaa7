/*
 * Puts monks on the three duty posts, pays them off and answers which monks are free, resting or
 * present. DutyConfigFor picks a row by the monk's attribute, Begin stores that row's key in the
 * post and marks the monk busy, and Collect reads the key back to pay, rest and train the monk and
 * empty the post. Posts and monks belong to the save record, and a monk pointer holds only until
 * the monk list moves, so the methods look the monk up again after calls that may move it.
 */
#include "simulation/activities/duty/duty_manager.h"

#include <charconv>

#include "engine/log.h"
#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "simulation/game_ui.h"
#include "simulation/map/global_manager.h"
#include "tables/duty_template.h"
#include "tables/monk_quality_template.h"
#include "tables/monk_template.h"

namespace {

// Accepts only text that is a whole number from end to end; "", "3x" and overflowing values give
// 0, which no real monk carries.
int ParseId(std::string_view id) {
  int number = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
  return ec == std::errc() && end == id.data() + id.size() ? number : 0;
}

// An entry without an id gives 0. The lists below test for more than 0 before they read the
// optional id, so that read always finds a value.
int IdNumber(const MonkData& monk) { return ParseId(monk.id.value_or("")); }

// Kind 0 takes everyone. Kinds other than 0, 1 and 2 match nobody, even a monk whose type happens
// to equal the number.
bool OfKind(const MonkData& monk, int monkType) {
  return monkType == 0 || ((monkType == 1 || monkType == 2) && monk.type == monkType);
}

// A cell "12,5" becomes five of item 12. Empty and "0" cells are unused places and are passed over
// silently, while a cell without exactly two parts is logged and left out, so the other cells
// still count.
std::vector<ItemData> Cells(std::initializer_list<std::string_view> cells) {
  std::vector<ItemData> items;
  for (std::string_view cell : cells) {
    if (cell.empty() || cell == "0") continue;
    const std::vector<std::string> parts = GameCommon::StringToList_comma(cell);
    if (parts.size() != 2) {
      engine::Log::Error("duty row cell \"" + std::string(cell) + "\" is not \"id,count\"");
      continue;
    }
    items.emplace_back(parts[0], ParseId(parts[1]));
  }
  return items;
}

void Say(std::string_view key, const std::string& name) {
  GameUi::Current().Toast(Localization::Format(Localization::Get(key), {name}));
}

}  // namespace

DutyData& DutyManager::Tower1Data() { return UserDataManager::instance().Tower1Data(); }
DutyData& DutyManager::Tower2Data() { return UserDataManager::instance().Tower2Data(); }
DutyData& DutyManager::Temple1Data() { return UserDataManager::instance().Temple1Data(); }

DutyData* DutyManager::Post(int towerId) {
  switch (towerId) {
    case 1: return &Tower1Data();
    case 2: return &Tower2Data();
    case 3: return &Temple1Data();
    default: engine::Log::Error("there is no duty post " + std::to_string(towerId)); return nullptr;
  }
}

void DutyManager::RegisterEvent() { EventMgr::Notify(EventUtil::onFlushTowerDisplay); }

std::vector<ItemData> DutyManager::GetInItems(std::string_view key) {
  const DutyTemplate* row = DutyTemplate::Tem(key);
  return row ? Cells({row->inItem1, row->inItem2, row->inItem3, row->inItem4}) : std::vector<ItemData>{};
}

std::vector<ItemData> DutyManager::GetOutItems(std::string_view key) {
  const DutyTemplate* row = DutyTemplate::Tem(key);
  return row ? Cells({row->outItem1, row->outItem2, row->outItem3, row->outItem4}) : std::vector<ItemData>{};
}

// Any number other than 1 or 2 reads att3, so callers check the post's range first, as
// DutyConfigFor does.
int DutyManager::PostAttribute(int towerId, const MonkData& monk) {
  return towerId == 1 ? monk.att1 : towerId == 2 ? monk.att2 : monk.att3;
}

const DutyTemplate* DutyManager::DutyConfigFor(int towerId, const MonkData& monk) {
  if (towerId < 1 || towerId > kPosts) return nullptr;
  const int attribute = PostAttribute(towerId, monk);
  // The first match wins, so each type's rows must stand by rising interval. With intervals 10, 20
  // and 50, an attribute of 10 gets the first row, 11 the second, and 51 none. The null has to be
  // handled before Begin, which takes the row by reference.
  for (const DutyTemplate* row : DutyTemplate::Dic())
    if (row->type == towerId && row->interval >= attribute) return row;
  return nullptr;
}

// Returns copies of the id texts, which stay usable when the monk list moves; pointers into the
// list would not.
std::vector<std::string> DutyManager::GetFreeMonks(int monkType) const {
  std::vector<std::string> free;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (monk.state == MonkData::kFree && IdNumber(monk) > 0 && OfKind(monk, monkType)) free.push_back(*monk.id);
  return free;
}

int DutyManager::GetFreeMonkNum(int monkType) const { return static_cast<int>(GetFreeMonks(monkType).size()); }

std::vector<std::string> DutyManager::GetSleepMonks() const {
  std::vector<std::string> resting;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (monk.state == MonkData::kResting && IdNumber(monk) > 0) resting.push_back(*monk.id);
  return resting;
}

int DutyManager::GetMonkNum(int monkType) const {
  int count = 0;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (IdNumber(monk) > 0 && OfKind(monk, monkType)) ++count;
  return count;
}

// Resting monks are what separates the two toasts; if the others are all busy at work, the player
// gets the second one.
void DutyManager::NoFreeMonk() const {
  bool someoneRests = false;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    someoneRests = someoneRests || monk.state == MonkData::kResting;
  GameUi::Current().Toast(Localization::Get(someoneRests ? "5106" : "5015"));
}

MonkData* DutyManager::Monk(int monkId) {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  // The number is both index and id, and the two must agree, so an entry in the wrong place is
  // reported as missing instead of being handed out. The size test comes first because it guards
  // the indexing.
  if (monkId > 0 && monkId < static_cast<int>(monks.size()) && IdNumber(monks[static_cast<size_t>(monkId)]) == monkId)
    return &monks[static_cast<size_t>(monkId)];
  engine::Log::Error("there is no monk " + std::to_string(monkId));
  return nullptr;
}

// Unreadable text turns into 0 and so ends in the same logged null as an unknown number.
MonkData* DutyManager::Monk(std::string_view monkId) { return Monk(ParseId(monkId)); }

std::string DutyManager::MonkName(int monkId) {
  const MonkTemplate* row = MonkTemplate::Tem(monkId);
  return row ? Localization::Get(std::to_string(row->name)) : std::string();
}

// The bed is read first: reading the dormitory's beds may make its slots, which seats the
// monks that come with them and so moves the monk list.
void DutyManager::SendToRest(int monkId, float workSeconds) {
  // Only tests that the monk exists. The pointer is not kept, since reading the bonus on the next
  // line may move the list.
  if (!Monk(monkId)) return;
  const int bonus = GlobalManager::instance().GetMonkBuffValue(monkId);
  MonkData* monk = Monk(monkId);
  monk->state = MonkData::kResting;
  // A bonus of 25 after 1200 seconds of work gives 0.75 * 1200 = 900 seconds of rest. The cast to
  // float must stay before the division: in whole numbers 75 / 100 would be 0 and nobody would
  // rest.
  monk->sleepCountdown = static_cast<float>(100 - bonus) / 100.0f * workSeconds;
}

void DutyManager::Begin(int towerId, int monkId, const DutyTemplate& config, bool pay) {
  DutyData* post = Post(towerId);
  // An unknown post or monk stops the call before any counter rises or any item is used.
  if (!post || !Monk(monkId)) return;
  UserDataManager& save = UserDataManager::instance();
  if (towerId == 1) save.SetCurCustomerTower1(save.CurCustomerTower1() + 1);
  if (towerId == 2) save.SetCurCustomerTower2(save.CurCustomerTower2() + 1);
  if (towerId == 3) save.SetCurCustomerTower3(save.CurCustomerTower3() + 1);
  if (pay)
    for (const ItemData& item : GetInItems(config.key))
      ItemManager::instance().UseItem(item.id.value_or(""), item.num, true, UseItemSourceType::duty);
  post->MonkId = monkId;
  post->IsHaveMonk = true;
  // A copy of the key, not the row, goes into the save: Collect looks the row up again by it,
  // possibly in a later session.
  post->configKey = std::string(config.key);
  if (towerId == 3) EventMgr::Notify(EventUtil::onFlushMuyuState);
  // Looked up after the items were used instead of keeping a pointer from the check above.
  if (MonkData* monk = Monk(monkId)) monk->state = MonkData::kBusy;
  Say("5030", MonkName(monkId));
  post->IsDoing = true;
  // Minutes to seconds: a needTime of 10 counts down from 600.
  post->CountDown = static_cast<float>(config.needTime * 60);
  // Sent after the last field is set, so a display that redraws at once reads the complete post.
  EventMgr::Notify(EventUtil::onFlushTowerDisplay);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
}

// Meant for a post whose time is up, as the countdown is not tested here. The yield is paid first,
// then the monk is dealt with, then the post is emptied.
void DutyManager::Collect(int towerId, int multiple) {
  DutyData* post = Post(towerId);
  if (!post) return;
  const std::string key = post->configKey.value_or("");
  // May be null when the key has no row. The yield is then empty and the monk's rest is 0 seconds,
  // but the post is still cleared.
  const DutyTemplate* config = DutyTemplate::Tem(key);
  for (const ItemData& item : GetOutItems(key))
    ItemManager::instance().AddItem(item.id.value_or(""), multiple * item.num, true, GetItemSourceType::duty);
  const int monkId = post->MonkId;
  // A post whose monk is gone still pays and clears; only the rest and the training wait
  // for a monk.
  if (Monk(monkId)) {
    Say("5033", MonkName(monkId));
    SendToRest(monkId, config ? static_cast<float>(config->needTime * 60) : 0.0f);
    // Needs a new lookup, because SendToRest may have moved the monk list.
    MonkData* monk = Monk(monkId);
    // Raises by one the same attribute PostAttribute reads for this post, so finished duties lead
    // the monk towards rows with a higher interval.
    ++(towerId == 1 ? monk->att1 : towerId == 2 ? monk->att2 : monk->att3);
    // Runs after the raise: a monk at a cap of 50 goes to 51 and is set back to 50, and the toast
    // appears at each such collection. All three attributes are checked, not just the trained one.
    // Without a row for his quality there is no cap.
    if (const MonkQualityTemplate* caps = MonkQualityTemplate::Tem(monk->quality)) {
      int* attributes[] = {&monk->att1, &monk->att2, &monk->att3};
      const int limits[] = {caps->att1, caps->att2, caps->att3};
      const char* tips[] = {"5077", "5078", "5079"};
      for (int i = 0; i < 3; ++i) {
        if (*attributes[i] <= limits[i]) continue;
        *attributes[i] = limits[i];
        GameUi::Current().Toast(Localization::Get(tips[i]));
      }
    }
  }
  // configKey and CountDown keep their old values here, and Begin overwrites both. IsDoing and
  // IsHaveMonk are what mark the post as empty.
  post->IsDoing = false;
  post->IsHaveMonk = false;
  post->IsSuc = false;
  post->MonkId = 0;
  EventMgr::Notify(EventUtil::onFlushTowerDisplay);
  EventMgr::Notify(EventUtil::onFlushMuyuState);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  UserDataManager& save = UserDataManager::instance();
  // Finished duties are counted here, while Begin counts started ones in the CurCustomerTower
  // numbers. The comma joins both calls into one statement, so the condition covers the two of
  // them.
  if (towerId == 1) save.SetCumulative_tower1Num(save.Cumulative_tower1Num() + 1), save.SetDaily_tower1(save.Daily_tower1() + 1);
  if (towerId == 2) save.SetCumulative_tower2Num(save.Cumulative_tower2Num() + 1), save.SetDaily_tower2(save.Daily_tower2() + 1);
  if (towerId == 3) save.SetCumulative_tower3Num(save.Cumulative_tower3Num() + 1), save.SetDaily_tower3(save.Daily_tower3() + 1);
}
