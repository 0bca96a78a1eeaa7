/*
 * Runs the bar of a room the player has entered: coin and star counts, the way back, the shop, and
 * buttons that only certain rooms have. OnSetup wires the buttons, picks by room number which ones
 * show, and registers for three events; OnClose takes the same three off again. In between, a coin
 * change redraws the counts, a room edit hides shop and return, and the guide event moves the
 * guide button onto a coin.
 */
#include "screens/temple/ui_room_one_panel.h"

#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/numbers/unit_conversion.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/panel_manager.h"
#include "screens/hud/hud_anchor.h"
#include "screens/monks/ui_monk_panel.h"
#include "screens/temple/ui_equipment_panel.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/global_template.h"
#include "ui_paths/UIRoomOnePanel.h"

namespace {

constexpr int kDormitory = 4, kKitchen = 7;
constexpr std::string_view kFirstCoinPickup = "ParticleNode/moneyEffect_0";

}  // namespace

void UIRoomOnePanel::OnSetup() {
  // The two texts are kept as handles, so FlushCounts need not search for them at each coin
  // change.
  if (auto* coin = Control<engine::Text>(ui_paths::UIRoomOnePanel::Offset::Top::Coin::Num)) coin_ = coin->handle<engine::Text>();
  if (auto* star = Control<engine::Text>(ui_paths::UIRoomOnePanel::Offset::Top::Star::Num)) star_ = star->handle<engine::Text>();
  if (auto* back = Control<engine::Button>(ui_paths::UIRoomOnePanel::Offset::Bot::BtnReturn)) back->onClick.AddListener([this] { Return(); });
  if (auto* shop = Control<engine::Button>(ui_paths::UIRoomOnePanel::Offset::Bot::BtnGrowup)) shop->onClick.AddListener([this] {
      auto shopData = std::make_shared<UIEquipmentPanelData>();
      shopData->roomId = data().roomId;
      PanelManager::instance().Open<UIEquipmentPanel>(0, std::move(shopData));
    });
  // The monks' quarters and the side courtyard lead to their people.
  const int room = data().roomId;
  if (engine::GameObject* monks = FindControl(ui_paths::UIRoomOnePanel::Offset::Bot::BtnMonk)) {
    monks->SetActive(room == 4 || room == 12);
    if (auto* button = monks->GetComponent<engine::Button>()) button->onClick.AddListener([room] {
        auto roster = std::make_shared<UIMonkPanelData>();
        // Room 4 opens the roster with type 1 and room 12 with type 2. The button is hidden in the
        // other rooms, so the second case stands for room 12 alone.
        roster->monkType = room == 4 ? 1 : 2;
        PanelManager::instance().Open<UIMonkPanel>(0, std::move(roster));
      });
  }
  if (engine::GameObject* kitchen = FindControl(ui_paths::UIRoomOnePanel::Offset::Bot::BtnKitchen)) {
    kitchen->SetActive(room == kKitchen);
    if (auto* button = kitchen->GetComponent<engine::Button>())
      button->onClick.AddListener([] { PanelManager::instance().Open("UIKitchenPanel"); });
  }
  if (engine::GameObject* wake = FindControl(ui_paths::UIRoomOnePanel::Offset::Bot::BtnWakeUpAd)) {
    // Shown only in room 4 and with enough stars: with 20 needed, 20 stars show it and 19 do not.
    // Without the table entry it stays hidden. The test is made here, not again when the star
    // count changes.
    const GlobalTemplate* need = GlobalTemplate::Tem("adWakeupMonkNeedStar");
    wake->SetActive(room == kDormitory && need &&
                    need->goobal_num <= static_cast<float>(UserDataManager::instance().Star()));
    if (auto* button = wake->GetComponent<engine::Button>())
      button->onClick.AddListener([] { PanelManager::instance().Open("UIMonkWakeUpAllByADPanel"); });
  }
  // These registrations carry this panel's pointer, so each needs its counterpart in OnClose; an
  // event added here must be added there too.
  EventMgr::Register(EventUtil::onCoinChanged, this, &UIRoomOnePanel::FlushCounts);
  EventMgr::Register(EventUtil::onGuideMoney, this, &UIRoomOnePanel::PlaceGuideMoney);
  EventMgr::Register(EventUtil::onOpenRoomEdit, this, &UIRoomOnePanel::OnRoomEdit);
}

void UIRoomOnePanel::OnOpen(const std::shared_ptr<PanelData>&) { FlushCounts(); }

void UIRoomOnePanel::OnClose() {
  EventMgr::Unregister(EventUtil::onCoinChanged, this, &UIRoomOnePanel::FlushCounts);
  EventMgr::Unregister(EventUtil::onGuideMoney, this, &UIRoomOnePanel::PlaceGuideMoney);
  EventMgr::Unregister(EventUtil::onOpenRoomEdit, this, &UIRoomOnePanel::OnRoomEdit);
}

void UIRoomOnePanel::PlaceGuideMoney() {
  GameMap* map = GlobalManager::instance().GameMap();
  const Entrance* entrance = map ? map->MyEntrance.get() : nullptr;
  const engine::GameObject* coin = entrance ? entrance->gameObject().Find(kFirstCoinPickup) : nullptr;
  const CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  // The camera at index 1 is used whichever room the panel was opened for, so the list must hold
  // at least two.
  const engine::Camera* roomOne =
      cameras && cameras->mRoomCamera.size() > 1 ? cameras->mRoomCamera[1].get() : nullptr;
  engine::GameObject* button = FindControl(ui_paths::UIRoomOnePanel::BtnMoneyForGuide);
  // If the map, the pickup, the camera or the button is missing, the guide button stays where it
  // was.
  if (!coin || !roomOne || !button) return;
  // The coin stands in the map and the button in the interface, so the coin's place is converted
  // through the camera that views it.
  button->transform().setPosition(HudAnchor::InterfacePoint(coin->transform(), roomOne));
}

void UIRoomOnePanel::OnRoomEdit(bool open) {
  // Both buttons go while a piece is being placed, so the player cannot leave the room or open the
  // shop halfway; the event with false brings them back.
  for (const char* path : {"Offset/Bot/BtnGrowup", "Offset/Bot/BtnReturn"})
    if (engine::GameObject* button = FindControl(path)) button->SetActive(!open);
}

void UIRoomOnePanel::FlushCounts() {
  if (engine::Text* coin = coin_.get())
    coin->setText(UnitConversion::ConvertString_integer(UserDataManager::instance().Coins().GetValue()));
  // No star event is registered here, so the stars are redrawn on opening and along with each coin
  // change.
  if (engine::Text* star = star_.get()) star->setText(std::to_string(UserDataManager::instance().Star()));
}

void UIRoomOnePanel::Return() {
  // The panel closes first and the camera goes back after that; without a map or its camera
  // manager, closing is all that happens.
  Close();
  GameMap* map = GlobalManager::instance().GameMap();
  if (CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr) cameras->RoomReturn();
}
