/*
 * Shows one expansion step and carries out its purchase. Init fills the row and binds the button
 * to TryUnlock, which checks the conditions, takes the money and hands over to BuySuc. BuySuc
 * records the step, adds the star award, closes the list, and then turns to the map, where it
 * shows the new area and schedules its story events. Ownership is read from the save data's list
 * of unlocked room ids, which BuySuc extends.
 */
#include "screens/temple/growup_clone.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/common/common.h"
#include "frame/currency/coin_manager.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/temple/ui_grow_up_panel.h"
#include "screens/temple/ui_new_event_panel.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/main_template.h"
#include "tables/room_template.h"
#include "screens/frame/controls.h"
#include "ui_paths/GrowupClone.h"

namespace {

// from_chars does not throw: text without leading digits leaves n at 0, and "12a" gives 12.
int StepNumber(std::string_view key) {
  int n = 0;
  std::from_chars(key.data(), key.data() + key.size(), n);
  return n;
}

bool Owned(int step) {
  const std::vector<int>& owned = UserDataManager::instance().UnlockRoomIds();
  return std::find(owned.begin(), owned.end(), step) != owned.end();
}

// Uses the front layer, unlike the plain Say calls of the equipment cells.
void FrontTip(const char* textKey) { UITipsPanel::Say(Localization::Get(textKey), PanelLayer::Front); }

}  // namespace

void GrowupClone::Init(const RoomTemplate& config, UIGrowUpPanel* panel) {
  key_ = std::string(config.key);
  parent_ = panel;
  if (engine::GameObject* icon = controls::Find(gameObject(), ui_paths::GrowupClone::Icon))
    if (auto* image = icon->GetComponent<engine::Image>())
      GLUIAtlas::ShowSprite(*image, GLUIAtlas::AtlasType::Icon, config.iconName, false);
  isUnLock_ = Owned(StepNumber(config.key));
  // An owned step hides its price, award and button; a reused row gets them back when its new step
  // is not owned.
  for (const char* part : {"Text_NeedStar", "Text_NeedMoney", "Text_AddStar", "BtnGet"})
    if (engine::GameObject* object = gameObject().Find(part)) object->SetActive(!isUnLock_);
  if (engine::Text* des = controls::Get<engine::Text>(gameObject(), ui_paths::GrowupClone::Text_Des)) des->setText(Localization::Get(config.roomName));
  if (engine::Text* need = controls::Get<engine::Text>(gameObject(), ui_paths::GrowupClone::Text_NeedStar)) {
    need->setText(std::to_string(config.lock_star));
    // The signal colour marks a star requirement the player does not meet yet; a star count equal
    // to the requirement is enough.
    need->setColor(UserDataManager::instance().Star() < config.lock_star ? kit_colours::kSignal : kit_colours::kInk);
  }
  if (engine::Text* price = controls::Get<engine::Text>(gameObject(), ui_paths::GrowupClone::Text_NeedMoney)) price->setText(std::to_string(config.lock_needMoney));
  if (engine::Text* award = controls::Get<engine::Text>(gameObject(), ui_paths::GrowupClone::Text_AddStar)) award->setText("+" + std::to_string(config.addStar));
  if (engine::GameObject* get = controls::Find(gameObject(), ui_paths::GrowupClone::BtnGet))
    if (auto* button = get->GetComponent<engine::Button>()) {
      // Init may run again on the same row, and a second listener would try the purchase twice on
      // one tap.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { TryUnlock(); });
    }
}

// The row is looked up again by key, so no table pointer is kept between Init and the tap. Payment
// comes last because it is the step that spends: a refusal for the earlier step or the star costs
// nothing.
void GrowupClone::TryUnlock() {
  const RoomTemplate* config = RoomTemplate::Tem(key_);
  if (!config) return;
  if (!Owned(config->needUnlock)) return FrontTip("5066");
  if (UserDataManager::instance().Star() < config->lock_star) return FrontTip("5067");
  if (!CoinManager::instance().TryUseMoney(MontyType::coin, static_cast<float>(config->lock_needMoney),
                                           UseItemSourceType::buyRoom))
    return;
  BuySuc();
}

// Call this once per purchase, after payment. It checks neither price nor ownership, and each call
// appends the step and adds the star award.
void GrowupClone::BuySuc() {
  const RoomTemplate* config = RoomTemplate::Tem(key_);
  if (!config) return;
  const int step = StepNumber(key_);
  const std::string key = key_;  // the row goes with the list below
  UserDataManager::instance().UnlockRoomIds().push_back(step);
  CoinManager::instance().AddStar(config->addStar, GetItemSourceType::buyRoom, true);
  // Closing the list can take this row with it, so the code below uses locals and class constants,
  // not members.
  if (parent_) parent_->PressClose();
  // Sent after the step has joined the owned list, so a listener that reads the list finds the new
  // area in it.
  EventMgr::Notify(EventUtil::onFlushAroundEnvironment_room);
  // An area is a purchase the player saved up for: it rings like a reward as it rises.
  Common::PlaySoundEffect(kUnlockSound);

  GameMap* map = GlobalManager::instance().GameMap();
  // With no map, environment or area the camera move and the effect are skipped, but the purchase
  // stands and the story events still follow.
  AroundEnvironment* around = map ? map->MyEnvironment.get() : nullptr;
  if (engine::GameObject* area = around ? around->FindRoomGameObject(step) : nullptr) {
    GlobalManager::instance().LootAtTheModel(area, {0, 2, 0}, kLookZoom);
    // The area's first child is taken as its unlock effect, so the order of children in the area
    // matters.
    if (engine::GameObject* effect = area->GetChild(0)) {
      effect->SetActive(true);
      // The effect is held by handle, as the area may be gone when the two seconds are up.
      Timer::DelayCallBack(kEffectSeconds, [shown = effect->handle()](const TimerArgs&) {
        if (engine::GameObject* done = shown.get()) done->SetActive(false);
      });
    }
  }
  // The loop does not stop at the first match, so two events tied to one room both get a timer.
  // The comparison is on text: room 12 matches the key "12" but not "012".
  for (const MainTemplate* event : MainTemplate::Dic()) {
    if (std::to_string(event->lock_roomID) != key) continue;
    // The id is copied into the timer's callback, which therefore needs neither this row nor the
    // event's pointer when it fires.
    Timer::DelayCallBack(kStoryDelay, [id = std::string(event->key)](const TimerArgs&) {
      auto data = std::make_shared<UINewEventPanelData>();
      data->EventId = id;
      PanelManager::instance().Open<UINewEventPanel>(PanelLayer::Common, std::move(data), true);
    });
  }
  EventMgr::Notify(EventUtil::onFlushRoomHud);
}
