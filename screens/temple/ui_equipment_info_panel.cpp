/*
 * Shows one level of a room device and lets the player buy it, switch to it or place it. OnOpen
 * finds the save slot from the level's key and compares the two; the resulting flags choose the
 * button in FlushBtns, while FlushList collects the needed items that Buy checks and uses up. Buy,
 * Turn and PutFromStore write the chosen level into the slot before they tell the map. Buy, for
 * some guest room purchases, and PutFromStore go on to Put, which closes the panels and starts
 * placement on the map.
 */
#include "screens/temple/ui_equipment_info_panel.h"

#include <fmt/format.h>

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/currency/coin_manager.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/equipment_data.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/monk_arrival.h"
#include "screens/temple/shop_slots.h"
#include "screens/temple/ui_equipment_panel.h"
#include "screens/temple/ui_room_edit_panel.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room4_mgr.h"
#include "tables/equipment_template.h"
#include "ui_paths/UIEquipmentInfoPanel.h"
#include "screens/frame/controls.h"

namespace {

// The order matters: OnSetup and FlushBtns pick buttons by index, 0 to buy, 1 to switch, 2 to
// place and 3 for the level in use.
constexpr const char* kButtons[] = {"Offset/Btns/BtnBuy", "Offset/Btns/BtnTurn", "Offset/Btns/BtnPut", "Offset/Btns/BtnUsed"};
// Long enough past the press time that the placed model follows the finger at once.
constexpr float kPlacementTouchTime = 20;


// In these rooms the player places a device by hand when it is first bought; elsewhere a purchase
// shows a build effect where the device stands.
bool IsGuestRoom(int roomId) { return roomId == 2 || roomId == 3; }

// The key must be a number, since std::stoi throws on anything else.
int Key(const EquipmentTemplate& config) { return std::stoi(std::string(config.key)); }

// The first level of a bed of the dormitory or the side courtyard.
bool RecruitsAMonk(int key) {
  // Key 40301 qualifies; 40302 does not, so upgrading a bed brings no second monk.
  return ((key >= 40000 && key <= 49999) || (key >= 120000 && key <= 129999)) && key % 10 == 1;
}

// Gives none while there is no map, so callers have to check before using it.
AroundEnvironment* Surroundings() {
  GameMap* map = GlobalManager::instance().GameMap();
  return map ? map->MyEnvironment.get() : nullptr;
}

}  // namespace

// Reads up to three cells of the form id,count: "12,3" becomes three of item 12. Empty cells, "0"
// and cells without a comma are skipped. The count must be numeric, or std::stoi throws.
std::vector<ItemData> UIEquipmentInfoPanel::NeededItems(const EquipmentTemplate& config) {
  std::vector<ItemData> items;
  for (std::string_view field : {config.itemneed1, config.itemneed2, config.itemneed3}) {
    if (field.empty() || field == "0") continue;
    const size_t comma = field.find(',');
    if (comma == std::string_view::npos) continue;
    items.emplace_back(std::string(field.substr(0, comma)), std::stoi(std::string(field.substr(comma + 1))));
  }
  return items;
}

// A key is room * 10000 + slot * 100 + level, so 20304 leaves 304 after the remainder and gives
// slot 3. ShopSlots builds its keys the same way and answers none for a slot outside the room.
EquipmentData* UIEquipmentInfoPanel::Slot() const {
  const EquipmentTemplate* config = const_cast<UIEquipmentInfoPanel*>(this)->data().myConfig;
  return config ? ShopSlots::Slot(const_cast<UIEquipmentInfoPanel*>(this)->data().roomId, (Key(*config) % 10000) / 100)
                : nullptr;
}

void UIEquipmentInfoPanel::OnSetup() {
  CloseOnTap(ui_paths::UIEquipmentInfoPanel::Offset::BtnClose, ui_paths::UIEquipmentInfoPanel::BtnMask);
  if (auto* buy = Control<engine::Button>(kButtons[0])) buy->onClick.AddListener([this] { Buy(); });
  if (auto* turn = Control<engine::Button>(kButtons[1])) turn->onClick.AddListener([this] { Turn(); });
  if (auto* put = Control<engine::Button>(kButtons[2])) put->onClick.AddListener([this] { PutFromStore(); });
  // This cell is only the template handed to the list filler, so it must not show by itself.
  if (engine::GameObject* cell = FindControl(ui_paths::UIEquipmentInfoPanel::Offset::Need2::Item)) cell->SetActive(false);
}

void UIEquipmentInfoPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const EquipmentTemplate* config = data().myConfig;
  EquipmentData* slot = Slot();
  if (!config || !slot) {
    engine::Log::Error("UIEquipmentInfoPanel: no such device level");
    return;
  }
  // The last two digits are the level: 20304 is level 4.
  mySecondaryId_ = Key(*config) % 100;
  // Levels unlock in order, so one number describes them. With 2 unlocked, levels 1 and 2 are
  // owned, level 3 can be bought, and level 4 gets no button at all.
  isUnlock_ = slot->unlockSecondaryNum >= mySecondaryId_;
  canUnlock_ = mySecondaryId_ == slot->unlockSecondaryNum + 1;
  isCur_ = mySecondaryId_ == slot->curSecondaryId;
  isStarEnough_ = UserDataManager::instance().Star() >= config->pointneed;
  if (auto* icon = Control<engine::Image>(ui_paths::UIEquipmentInfoPanel::Offset::Icon)) GLUIAtlas::ShowSprite(*icon, GLUIAtlas::AtlasType::Icon, config->iconname, true);
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Title::Name, Localization::Get(std::to_string(config->nameid)));
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Price::NeedNum, std::to_string(config->purchase));
  // The buy button reads as a shop's price tag: the coin and what the level costs.
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Btns::BtnBuy::Cost::Price,
                    std::to_string(config->purchase));
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Des, Localization::Get(config->desid));
  const float price = static_cast<float>(config->purchase);
  if (engine::GameObject* tips = FindControl(ui_paths::UIEquipmentInfoPanel::Offset::Tips)) {
    const bool short_ = !CoinManager::instance().IsEnoughToBuy(MontyType::coin, price);
    tips->SetActive(short_);
    if (short_)
      controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Tips, Localization::Format(Localization::Get("5060"),
                                                  {fmt::format("{:.0f}", CoinManager::instance().NumToEnough(price))}));
  }
  // Depends on the flags set above, so it has to come after them.
  FlushBtns();
  FlushList();
}

void UIEquipmentInfoPanel::FlushBtns() {
  for (const char* path : kButtons)
    if (engine::GameObject* button = FindControl(path)) button->SetActive(false);
  // Read again for the current level, which separates switching from placing.
  const EquipmentData* slot = Slot();
  if (!slot) return;
  const char* shown = nullptr;
  // The order of the tests decides: the level in use comes first, then an owned level while
  // another one stands (switch), then an owned level while nothing is placed (place), and last the
  // next level for sale.
  if (isUnlock_ && isCur_)
    shown = kButtons[3];
  else if (isUnlock_ && slot->curSecondaryId >= 1)
    shown = kButtons[1];
  else if (isUnlock_)
    shown = kButtons[2];
  else if (canUnlock_)
    shown = kButtons[0];
  if (shown)
    if (engine::GameObject* button = FindControl(shown)) button->SetActive(true);
}

// Uses the config without a check; OnOpen calls it only after making sure there is one.
void UIEquipmentInfoPanel::FlushList() {
  const EquipmentTemplate& config = *data().myConfig;
  std::string gives;
  switch (config.type) {
    case 1: gives = Localization::Get("5034") + std::to_string(config.value); break;
    case 2: gives = Localization::Get("5036") + std::to_string(config.value); break;
    case 3: gives = Localization::Get("5035") + std::to_string(config.value); break;
    case 4: gives = Localization::Format(Localization::Get("5037"), {std::to_string(config.value)}); break;
    default: break;
  }
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Text_attDes1, gives);
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Text_attDes2, Localization::Format(Localization::Get("5061"), {std::to_string(config.getPoint)}));
  controls::SetText(gameObject(), ui_paths::UIEquipmentInfoPanel::Offset::Text_needDes1, Localization::Format(Localization::Get("5062"), {std::to_string(config.pointneed)}));

  needItemlist_ = NeededItems(config);
  // Starts as true and is lowered by any item that falls short, so a level that needs no items
  // passes.
  isEnoughToGo_ = true;
  engine::GameObject* block = FindControl(ui_paths::UIEquipmentInfoPanel::Offset::Need2);
  engine::GameObject* content = FindControl(ui_paths::UIEquipmentInfoPanel::Offset::Need2::Content);
  engine::GameObject* cell = FindControl(ui_paths::UIEquipmentInfoPanel::Offset::Need2::Item);
  if (block) block->SetActive(!needItemlist_.empty());
  if (!content || !cell) return;
  FillList(*content, *cell, needItemlist_, [](const ItemData& item) { return item.id.value_or(""); },
           [this](engine::GameObject& row, const ItemData& item) {
             // The row is set up before the flag is tested. The other way round, the first
             // shortage would short-circuit the expression and leave later rows undrawn.
             if (auto* clone = row.GetComponent<ItemClone>()) isEnoughToGo_ = clone->InitNeedItem(item, this) && isEnoughToGo_;
           });
}

// Checks stars, items and coins in that order, then changes the save, the map and the totals. The
// config pointer, room and key are taken at the start because the panel closes along the way.
void UIEquipmentInfoPanel::Buy() {
  const EquipmentTemplate* config = data().myConfig;
  EquipmentData* slot = Slot();
  if (!config || !slot) return;
  const int roomId = data().roomId;
  const int key = Key(*config);
  if (UserDataManager::instance().Star() < config->pointneed)
    return UITipsPanel::Say(Localization::Format(Localization::Get("5063"), {std::to_string(config->pointneed)}));
  // The bag may have changed since the panel opened: what counts is what it holds now.
  for (const ItemData& item : needItemlist_)
    if (ItemManager::instance().GetItemNum(item.id.value_or("")) < item.num) isEnoughToGo_ = false;
  if (!isEnoughToGo_) return UITipsPanel::Say(Localization::Get("5025"));
  // The coins are taken by the check itself, so it comes last: a refusal at any of the three tests
  // leaves the save as it was.
  if (!CoinManager::instance().TryUseMoney(MontyType::coin, static_cast<float>(config->purchase), UseItemSourceType::buyEquip))
    return;

  slot->unlockSecondaryNum += 1;
  // Kept before it is overwritten, because the test below asks whether a device was standing here
  // before the purchase.
  const int oldSecondaryId = slot->curSecondaryId;
  slot->curSecondaryId = mySecondaryId_;
  float tipDelay = kBuiltTipDelay;
  // The count has already been raised, so 1 means the first purchase. An old level of 0 covers a
  // device that was owned but not placed.
  if (IsGuestRoom(roomId) && (slot->unlockSecondaryNum == 1 || oldSecondaryId == 0)) {
    Put(*slot);
    tipDelay = kPlacedTipDelay;
  } else if (AroundEnvironment* around = Surroundings()) {
    engine::GameObject* model = around->FindGoByRoomidAndEquipmentId(roomId, std::to_string(slot->primaryId));
    // The map can be used unchecked here, since Surroundings has just found it.
    Entrance* entrance = GlobalManager::instance().GameMap()->MyEntrance.get();
    if (model && entrance) entrance->ShowBuildEffect(model->transform().position());
  }
  // The slot already holds the new level, so the callback and the listeners of the event see the
  // finished purchase.
  if (data().callBack) data().callBack();
  EventMgr::Notify(EventUtil::onEquipmentsChange, roomId);
  // The needed amounts were checked against the bag above, before the coins were spent.
  for (const ItemData& item : needItemlist_)
    ItemManager::instance().UseItem(item.id.value_or(""), item.num, true, UseItemSourceType::buyEquip);
  UserDataManager& store = UserDataManager::instance();
  store.SetCumulative_equipNum(store.Cumulative_equipNum() + 1);
  // After a hand placement Put has already closed both panels; this serves the purchases that took
  // the other branch.
  Close();
  PanelManager::instance().Close<UIEquipmentPanel>();
  CoinManager::instance().AddStar(config->getPoint, GetItemSourceType::buyEquip, false);
  // The slot number doubles as the monk's number, so the bed in slot 3 brings monk 3.
  if (RecruitsAMonk(key)) Recruit(slot->primaryId);
  // The callback captures nothing from the panel, so it can run after the panel has closed.
  Timer::DelayCallBack(tipDelay, [](const TimerArgs&) { UITipsPanel::Say(Localization::Get("5064")); });
  // The last value tells the two events apart: 1 for a purchase, 2 for a switch in Turn.
  FendrakeHelper::Track("decoration", {std::to_string(key), store.CumulativeTime(), 1});
}

void UIEquipmentInfoPanel::Recruit(int slot) {
  const std::string id = std::to_string(slot);
  MonkArrival::Open(id);
  // Monk n lives at index n; a list that stops short is padded with placeholders.
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  while (static_cast<int>(monks.size()) < slot) monks.emplace_back();
  // For slot 3, a list of 2 is padded to 3 entries and the monk is appended at index 3. In a
  // longer list a different id at that index, such as a placeholder's, is replaced, while a monk
  // already there under this id keeps his record.
  if (static_cast<int>(monks.size()) == slot)
    monks.emplace_back(id, 1);
  else if (monks[static_cast<size_t>(slot)].id != id)
    monks[static_cast<size_t>(slot)] = MonkData(id, 1);
  if (GameMap* map = GlobalManager::instance().GameMap())
    if (Room4Mgr* dormitory = map->MyRoom4.get()) dormitory->FlushMonks(false);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  UserDataManager::instance().SaveUserData();
}

// Switches to a level already owned, so nothing is charged. The slot is written before the
// callback and the event, which lets both work with the new level.
void UIEquipmentInfoPanel::Turn() {
  EquipmentData* slot = Slot();
  if (!slot) return;
  slot->curSecondaryId = mySecondaryId_;
  if (data().callBack) data().callBack();
  EventMgr::Notify(EventUtil::onEquipmentsChange, data().roomId);
  Close();
  FendrakeHelper::Track("decoration", {std::string(data().myConfig->key), UserDataManager::instance().CumulativeTime(), 2});
}

void UIEquipmentInfoPanel::PutFromStore() {
  EquipmentData* slot = Slot();
  if (!slot) return;
  // Written before Put, because placement receives this same slot by reference.
  slot->curSecondaryId = mySecondaryId_;
  // Read before Put closes the panel, as the event below still needs it.
  const int roomId = data().roomId;
  Put(*slot);
  EventMgr::Notify(EventUtil::onEquipmentsChange, roomId);
}

// Closes this panel and the device list to uncover the map, then starts placement on the slot's
// model. Without a map or a model it stops after closing; the level the caller has written to the
// slot stays.
void UIEquipmentInfoPanel::Put(EquipmentData& slot) {
  const int roomId = data().roomId;
  Close();
  PanelManager::instance().Close<UIEquipmentPanel>();
  AroundEnvironment* around = Surroundings();
  engine::GameObject* model = around ? around->FindGoByRoomidAndEquipmentId(roomId, std::to_string(slot.primaryId)) : nullptr;
  if (!model) return;
  GlobalManager::instance().TouchTime = kPlacementTouchTime;
  PlaceNewEquipment(*model, slot, roomId);
}
