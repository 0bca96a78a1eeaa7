/*
 * Runs the farm's fields from sowing to harvest and draws them in the room's view. A tap read in
 * UpdateFuction opens the sowing screen on a free field or harvests a ripe one; BeginFarm fills
 * the field and marks the monk busy, and Harvest opens the reward, sends the monk to rest and
 * clears the field. Both end by calling FlushFarm, which rebuilds monks and crops from the saved
 * fields alone. Init has to find the room's Ctr first, since FlushFarm does nothing without it.
 */
#include "simulation/activities/farm/farm_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/activity_data.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/room_view_parts.h"
#include "simulation/activities/room_view_tap.h"
#include "simulation/activities/working_monk.h"
#include "simulation/game_ui.h"
#include "tables/farm_template.h"
#include "tables/item_template.h"
#include "tables/map_names.h"

std::vector<FarmFieldData>& FarmManager::FarmFieldDatas() { return UserDataManager::instance().FarmFieldDatas(); }

FarmFieldData* FarmManager::Field(int fieldId) {
  std::vector<FarmFieldData>& fields = FarmFieldDatas();
  // Fields count from 1, so entry 0 of the list is never handed out. The size test covers a saved
  // list shorter than kFields: with four entries, field 3 is the last.
  if (fieldId >= 1 && fieldId <= kFields && fieldId < static_cast<int>(fields.size()))
    return &fields[static_cast<size_t>(fieldId)];
  Debuger::LogError("the farm has no field " + std::to_string(fieldId));
  return nullptr;
}

// Built on the first call and kept. The stable sort leaves crops with equal farmTime in table
// order.
const std::vector<const ItemTemplate*>& FarmManager::FarmItemConfigs() {
  if (!farmItemConfigs_.empty()) return farmItemConfigs_;
  for (const ItemTemplate* row : ItemTemplate::Dic())
    if (row->isGetFromFarm > 0) farmItemConfigs_.push_back(row);
  std::stable_sort(farmItemConfigs_.begin(), farmItemConfigs_.end(),
                   [](const ItemTemplate* a, const ItemTemplate* b) { return a->farmTime < b->farmTime; });
  return farmItemConfigs_;
}

// The monk can only improve the harvest. With an output of 10, an att1 of 4 gives max(10, 7) = 10,
// and an att1 of 25 gives max(10, 17) = 17, as the half is rounded down. Without a row for the
// level, the output counts as 0.
int FarmManager::Yield(int lv, int att1) {
  const FarmTemplate* row = FarmTemplate::Tem(lv);
  const int output = row ? row->output : 0;
  return std::max(output, (output + att1) / 2);
}

void FarmManager::Init() {
  engine::GameObject* ctr = RoomViewCtr(RoomId);
  if (!ctr) Debuger::LogError("the farm's room has no Ctr");
  // Kept as a handle so that FlushFarm, which also runs on events, gets null once the room's
  // object is gone.
  ctr_ = ctr ? ctr->handle() : engine::Handle<engine::GameObject>{};
  // The view's slots count from 0 and the fields from 1, hence i + 1 here and f - 1 in FlushFarm.
  for (int i = 0; i < kFields; ++i)
    if (engine::GameObject* anchor = RoomViewSlot(ctr, "Hud", i)) EventMgr::Notify(EventUtil::onShowHudFarm, &anchor->transform(), i + 1);
  FlushFarm();
  // Init can run more than once; the flag keeps a second call from registering again, which would
  // redraw the farm twice per event.
  if (!registered_) EventMgr::Register(EventUtil::onFlushFarmState, this, &FarmManager::FlushFarm);
  registered_ = true;
}

void FarmManager::FlushFarm() {
  engine::GameObject* ctr = ctr_.get();
  if (!ctr) return;
  std::vector<FarmFieldData>& fields = FarmFieldDatas();
  for (int f = 1; f <= kFields && f < static_cast<int>(fields.size()); ++f) {
    const FarmFieldData& field = fields[static_cast<size_t>(f)];
    if (engine::GameObject* slot = RoomViewSlot(ctr, "Monks", f - 1)) {
      // Clears the slot before placing anyone, otherwise each redraw would add another monk. A
      // monk works while the countdown runs and sits once the crop is ripe.
      ClearWorkingMonks(*slot);
      if (field.monkId > 0)
        PlaceWorkingMonk(*slot, field.monkId, field.curCountdown > 0 ? AnimatorControllerType::farm : AnimatorControllerType::Sit);
    }
    engine::GameObject* crop = RoomViewSlot(ctr, "Output", f - 1);
    if (!crop) continue;
    const std::string itemId = field.outputItemId.value_or("");
    const ItemTemplate* row = itemId.empty() ? nullptr : ItemTemplate::Tem(itemId);
    // One sprite while growing, another when ripe. With no crop, or an item that has no row, the
    // name stays empty and the crop object is hidden.
    const std::string_view sprite = !row ? std::string_view{} : field.curCountdown > 0 ? row->farmSpriteStart : row->farmSpriteEnd;
    crop->SetActive(!sprite.empty());
    if (sprite.empty()) continue;
    const auto look = engine::Sprites::Load("Sprite/" + std::string(sprite));
    for (int i = 0; i < crop->childCount(); ++i)
      if (auto* renderer = crop->GetChild(i)->GetComponent<engine::SpriteRenderer>()) renderer->setSprite(look);
  }
}

void FarmManager::UpdateFuction() {
  const std::optional<int> tapped = RoomViewTap(RoomId, map_names::layer::kFarmView, kFields);
  if (!tapped) return;
  FarmFieldData* field = Field(*tapped);
  if (!field) return;
  // A field is free, growing or ripe. A tap on a growing one matches neither branch and does
  // nothing.
  if (!field->isDoing) {
    GameUi::Current().Open(to_open::Sowing{*tapped});
    FendrakeHelper::Track("farmland", {2, *tapped, field->lv, "", ""});
  } else if (field->curCountdown <= 0) {
    Harvest(*tapped);
  }
}

void FarmManager::Harvest(int fieldId) {
  FarmFieldData* field = Field(fieldId);
  if (!field) return;
  const int monkId = field->monkId;
  const MonkData* monk = monkId > 0 ? DutyManager::Monk(monkId) : nullptr;
  // Kept as a flag because opening the screen below may change the monk list, after which the
  // pointer must not be used. The monk number and item id are copied for the same reason.
  const bool hasMonk = monk != nullptr;
  const std::string itemId = field->outputItemId.value_or("");
  GameUi::Current().Open(to_open::Harvest{itemId, Yield(field->lv, monk ? monk->att1 : 0), fieldId, field->lv, monkId});
  // A harvest whose monk is gone still pays and clears the field.
  if (hasMonk) {
    const ItemTemplate* crop = ItemTemplate::Tem(itemId);
    // The work time is farmTime in seconds, 10 minutes giving 600, before the bed shortens the
    // rest.
    DutyManager::SendToRest(monkId, crop ? static_cast<float>(crop->farmTime * 60) : 0.0f);
    GameUi::Current().Toast(Localization::Format(Localization::Get("5033"), {DutyManager::MonkName(monkId)}));
  }
  // Looked up again after the screen and the rest, then cleared. FlushFarm must come after this,
  // as it draws whatever the field holds.
  field = Field(fieldId);
  field->isDoing = false;
  field->monkId = 0;
  field->curCountdown = 0;
  field->outputItemId = "";
  FlushFarm();
  EventMgr::Notify(EventUtil::onFlushFarmHud);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
}

void FarmManager::BeginFarm(int farmFiledId, int monkId, const std::string& itemId) {
  FarmFieldData* field = Field(farmFiledId);
  MonkData* monk = DutyManager::Monk(monkId);
  const ItemTemplate* crop = ItemTemplate::Tem(itemId);
  if (!crop) Debuger::LogError("there is no crop " + itemId);
  // All three are checked before the screen closes, so a bad number or crop changes nothing.
  if (!field || !monk || !crop) return;
  GameUi::Current().Close(Screen::FarmBegin);
  UserDataManager& save = UserDataManager::instance();
  save.SetDaily_farm(save.Daily_farm() + 1);
  // Raises the customer's count only if the sown crop is the one the save names; that id is a
  // number there, so it is compared as text.
  if (itemId == std::to_string(save.CurCustomerFarm_itemId())) save.SetCurCustomerFarmNum(save.CurCustomerFarmNum() + 1);
  // Both pointers are taken anew, since closing the screen ran other code after the first lookup.
  field = Field(farmFiledId);
  monk = DutyManager::Monk(monkId);
  field->outputItemId = itemId;
  field->monkId = monkId;
  field->isDoing = true;
  field->curCountdown = static_cast<float>(crop->farmTime * 60);
  monk->state = MonkData::kBusy;
  FlushFarm();
  EventMgr::Notify(EventUtil::onFlushFarmHud);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  FendrakeHelper::Track("farmland", {4, farmFiledId, field->lv, monkId, itemId});
}
