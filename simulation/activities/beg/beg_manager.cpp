/*
 * Runs begging trips from departure to payment, in slots of the save record. StartTeam and
 * StartSolo make every check first, then fill a slot through SetOut, use up the food and raise the
 * trip counters. SpeedUp shortens a slot's countdown, and Collect accepts the slot once that
 * countdown has run out, pays by the table row of the slot's Id and sends the monks to rest. Slots
 * hold monk numbers instead of pointers, so each step looks its monks up again in the monk list,
 * which may move.
 */
#include "simulation/activities/beg/beg_manager.h"

#include <charconv>
#include <string>

#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/game_ui.h"
#include "simulation/map/global_manager.h"
#include "tables/beg_template.h"
#include "tables/global_template.h"
#include "tables/item_template.h"
#include "tables/monk_template.h"

namespace {

// The whole text has to be a number: "12" gives 12, while "", "12a" or a value too large for an
// int gives 0. Callers rely on 0 meaning no valid id.
int Number(std::string_view text) {
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  return ec == std::errc() && end == text.data() + text.size() ? number : 0;
}

// The monk whose id is the text, at its index in the monk list.
MonkData* Monk(const std::string& id) {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  const int index = Number(id);
  // Index 0 is refused because Number returns it for unreadable text. Comparing the id as well
  // rejects a text such as "07", which parses to 7 but differs from the id "7".
  if (index <= 0 || static_cast<size_t>(index) >= monks.size() || monks[static_cast<size_t>(index)].id != id) return nullptr;
  return &monks[static_cast<size_t>(index)];
}

std::string MonkName(int id) {
  const MonkTemplate* row = MonkTemplate::Tem(id);
  return row ? Localization::Get(std::to_string(row->name)) : "";
}

// Uses one piece per entry, so an id carried twice is used up twice.
void UseCarried(const std::vector<std::string>& carried) {
  for (const std::string& item : carried)
    if (!item.empty()) ItemManager::instance().UseItem(item, 1, true, UseItemSourceType::beg);
}

// Every id must have passed AllPresent or an equal check, because the result of Monk is used here
// without a null test.
void SetOut(BegData& slot, const BegTemplate& row, const std::vector<std::string>& monks) {
  // The row counts minutes and the slot seconds: a needTime of 5 becomes 300.
  slot.CountDown = static_cast<float>(row.needTime) * 60;
  slot.IsDoing = true;
  slot.IsSuc = true;
  // Collect finds the reward row by this Id. For a solo trip it also turns the slot into the
  // chosen stage, whose key is above kSoloAbove, so the slot stays a solo slot.
  slot.Id = Number(row.key);
  slot.OutMonkId = std::vector<int>{};
  for (const std::string& id : monks) {
    slot.OutMonkId->push_back(Number(id));
    Monk(id)->state = MonkData::kBusy;
  }
}

// Run before anything is written, so a missing monk cannot leave a trip half started.
bool AllPresent(const std::vector<std::string>& monks) {
  for (const std::string& id : monks)
    if (!Monk(id)) return false;
  return true;
}

}  // namespace

int BegManager::BegUnlockNum() const { return UserDataManager::instance().BegUnlockNum(); }

void BegManager::SetBegUnlockNum(int count) { UserDataManager::instance().SetBegUnlockNum(count); }

std::vector<BegData>& BegManager::MyBegData() { return UserDataManager::instance().BegData(); }

// Without a single solo slot this is also true, in line with StartSolo, which then finds no slot
// to use.
bool BegManager::IsSoloBegFull() {
  for (const BegData& slot : MyBegData())
    if (slot.Id > kSoloAbove && !slot.IsDoing) return false;
  return true;
}

// Depends on the table listing solo rows by rising stage. With stages 50, 120 and 300, a score of
// 120 gives the second row, 121 the third, and 400 falls back to the third as the last one seen.
// Null is returned only when the table has no solo row.
const BegTemplate* BegManager::GetConfigByTotalValue_Solo(float score) const {
  const BegTemplate* last = nullptr;
  for (const BegTemplate* row : BegTemplate::Dic()) {
    if (Number(row->key) <= kSoloAbove) continue;
    if (static_cast<float>(row->stage) >= score) return row;
    last = row;
  }
  return last;
}

// Food values of 20 and 30, charm of 40, 50 and 60 and a weight of 0.5 give 50 + 150 * 0.5 = 125.
// Items without a row and monks not found add nothing, and without the weight row charm counts for
// nothing.
float BegManager::Score(const std::vector<std::string>& carried, const std::vector<std::string>& monks,
                        size_t monksCounted) {
  float score = 0;
  for (const std::string& item : carried)
    if (const ItemTemplate* row = item.empty() ? nullptr : ItemTemplate::Tem(item)) score += row->value;
  const GlobalTemplate* weight = GlobalTemplate::Tem("monkBegData");
  float charm = 0;
  for (size_t i = 0; i < monks.size() && i < monksCounted; ++i)
    if (const MonkData* monk = Monk(monks[i])) charm += static_cast<float>(monk->att2);
  return score + charm * (weight ? weight->goobal_num : 0);
}

bool BegManager::StartTeam(const std::string& spotKey, const std::vector<std::string>& carried,
                           const std::vector<std::string>& freeMonks) {
  const BegTemplate* row = BegTemplate::Tem(spotKey);
  if (!row || freeMonks.size() < 3) return false;
  const std::vector<std::string> team(freeMonks.begin(), freeMonks.begin() + 3);
  // A score equal to the target is enough. Both tests come before the first change to the save.
  if (!AllPresent(team) || Score(carried, team, 3) < static_cast<float>(row->targetValue)) return false;
  std::vector<BegData>& slots = MyBegData();
  BegData* slot = nullptr;
  for (BegData& candidate : slots)
    if (std::to_string(candidate.Id) == spotKey) {
      slot = &candidate;
      break;
    }
  if (slot) {
    SetOut(*slot, *row, team);
  } else {
    // A spot visited for the first time gets its slot here. Adding it may move the whole slot
    // list, so a BegData pointer or reference taken before this call must not be used afterwards.
    BegData added;
    SetOut(added, *row, team);
    slots.push_back(std::move(added));
  }
  UseCarried(carried);
  UserDataManager& save = UserDataManager::instance();
  save.SetDaily_beg(save.Daily_beg() + 1);
  save.SetCumulative_begNum(save.Cumulative_begNum() + 1);
  save.SetCurBegNum(save.CurBegNum() + 1);
  FendrakeHelper::Track("beg", {4, spotKey});
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  return true;
}

bool BegManager::StartSolo(const std::vector<std::string>& carried, const std::vector<std::string>& freeMonks) {
  if (freeMonks.empty() || !Monk(freeMonks[0])) return false;
  const std::vector<std::string> alone{freeMonks[0]};
  const float score = Score(carried, alone, 1);
  const BegTemplate* stage = GetConfigByTotalValue_Solo(score);
  // The stage is picked by its upper bound, and its target is a separate test: a score of 110 that
  // lands in a stage with bound 200 and target 150 sends nobody.
  if (!stage || score < static_cast<float>(stage->targetValue)) return false;
  BegData* slot = nullptr;
  // The first idle solo slot will do whatever stage it held before, since SetOut rewrites its Id.
  // Unlike a team trip, a solo trip never adds a slot.
  for (BegData& candidate : MyBegData())
    if (candidate.Id > kSoloAbove && !candidate.IsDoing) {
      slot = &candidate;
      break;
    }
  if (!slot) return false;
  SetOut(*slot, *stage, alone);
  UseCarried(carried);
  UserDataManager& save = UserDataManager::instance();
  save.SetDaily_beg(save.Daily_beg() + 1);
  save.SetCumulative_begNum(save.Cumulative_begNum() + 1);
  save.SetCurBegSoloNum(save.CurBegSoloNum() + 1);
  FendrakeHelper::Track("beg", {9, std::string(stage->key)});
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  return true;
}

// Works in seconds: 900 left becomes 300, while 400 left would become -200 and is set to 0.01.
// That remainder lets the countdown itself bring the trip to its end.
void BegManager::SpeedUp(BegData& slot) {
  slot.CountDown -= 600;
  if (slot.CountDown <= 0) slot.CountDown = 0.01f;
}

bool BegManager::Collect(BegData& slot, int multiple) {
  // Both refusals come before any payment, so a failed call leaves the slot as it was and can be
  // repeated.
  if (!slot.IsDoing || slot.CountDown > 0) {
    Debuger::LogError("begging slot " + std::to_string(slot.Id) + " is not back, nothing to collect");
    return false;
  }
  const BegTemplate* row = BegTemplate::Tem(slot.Id);
  if (!row) {
    Debuger::LogError("no begging row " + std::to_string(slot.Id));
    return false;
  }
  // The reward text holds "id:count" pairs between commas. With "5:2,7:10" and a multiple of 2,
  // the bag gets 4 of item 5 and 20 of item 7; a pair without a count or id is skipped.
  for (const std::string& pair : GameCommon::StringToList_comma(row->rewardSuc)) {
    const std::vector<std::string> parts = GameCommon::StringToList_colon(pair);
    if (parts.size() < 2 || parts[0].empty()) continue;
    ItemManager::instance().AddItem(parts[0], multiple * Number(parts[1]), true, GetItemSourceType::beg);
  }
  if (!slot.OutMonkId) Debuger::LogError("begging slot " + std::to_string(slot.Id) + " came back without its monks");
  std::string names;
  for (const int id : slot.OutMonkId.value_or(std::vector<int>{})) {
    // The bed is read first: reading a room's list may add the monks its beds bring,
    // which moves the monk list.
    const float bonus = static_cast<float>(GlobalManager::instance().GetMonkBuffValue(id));
    if (MonkData* monk = Monk(std::to_string(id))) {
      monk->state = MonkData::kResting;
      // The bed's bonus is a percentage off the working time: with a bonus of 20 and a needTime of
      // 30 the rest lasts 0.8 * 1800 = 1440 seconds.
      monk->sleepCountdown = (100 - bonus) / 100 * (static_cast<float>(row->needTime) * 60);
    }
    // The name comes from the monk table, so a monk missing from the save list is still named in
    // the toast.
    names += (names.empty() ? "" : ",") + MonkName(id);
  }
  // Only now is the slot free. Its Id stays, which lets StartTeam find the same spot's slot again
  // and keeps a solo slot above kSoloAbove.
  slot.IsDoing = false;
  slot.CurBegNum += 1;
  EventMgr::Notify(EventUtil::onFlushBegState);
  GameUi::Current().Toast(Localization::Format(Localization::Get("5033"), {names}));
  return true;
}
