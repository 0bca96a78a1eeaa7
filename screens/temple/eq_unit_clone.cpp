/*
 * Works out the state of one device level and answers taps on it. Init derives the flags from the
 * level's key and the slot's save record, shows the matching state object, and binds the button;
 * Tap later reads the same flags. After a change in the save record the flags are stale until Init
 * runs again, which EqClone::FlushList does for the row.
 */
#include "screens/temple/eq_unit_clone.h"

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/equipment_data.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/temple/eq_clone.h"
#include "screens/temple/shop_slots.h"
#include "screens/temple/ui_equipment_info_panel.h"
#include "tables/equipment_template.h"
#include "ui_paths/EqUnitClone.h"
#include "screens/frame/controls.h"

namespace {
constexpr const char* kStates[] = {"State1", "State2", "State3", "State4", "Lock"};
}  // namespace

void EqUnitClone::Init(const EquipmentTemplate& config, const EquipmentData& slot, EqClone* parent, int roomId) {
  key_ = std::string(config.key);
  parent_ = parent;
  roomId_ = roomId;
  // Cells are reused, so the states of the previous fill must go before new ones are shown.
  for (const char* state : kStates)
    if (engine::GameObject* object = gameObject().Find(state)) object->SetActive(false);
  isHaveExtraLimit_ = false;
  extraLimitName_.clear();
  // A need of 30405 points to slot (30405 % 10000) / 100 = 4. The limit holds while that slot has
  // no level unlocked; the level part, 5, only selects the name for the tip.
  if (config.unlockNeed > 0) {
    const EquipmentData* before = ShopSlots::Slot(roomId, (config.unlockNeed % 10000) / 100);
    if (before && before->unlockSecondaryNum == 0) {
      isHaveExtraLimit_ = true;
      if (const EquipmentTemplate* need = EquipmentTemplate::Tem(config.unlockNeed))
        extraLimitName_ = Localization::Get(std::to_string(need->nameid));
    }
  }
  // Key 30203 is level 3. With unlockSecondaryNum at 2, levels 1 and 2 are unlocked, level 3 can
  // be unlocked, and level 4 is locked.
  const int level = std::stoi(key_) % 100;
  isUnlock_ = slot.unlockSecondaryNum >= level;
  canUnlock_ = level == slot.unlockSecondaryNum + 1;
  isCur_ = level == slot.curSecondaryId;
  const auto show = [this](const char* state) {
    if (engine::GameObject* object = gameObject().Find(state)) object->SetActive(true);
  };
  if (!isUnlock_) {
    if (!canUnlock_ || isHaveExtraLimit_) {
      show("State4");
      show("Lock");
    } else {
      show("State3");
      if (engine::GameObject* price = controls::Find(gameObject(), ui_paths::EqUnitClone::State3::Text))
        if (auto* text = price->GetComponent<engine::Text>()) text->setText(std::to_string(config.purchase));
    }
  } else {
    show(isCur_ ? "State2" : "State1");
  }
  if (engine::GameObject* icon = controls::Find(gameObject(), ui_paths::EqUnitClone::Icon))
    if (auto* image = icon->GetComponent<engine::Image>()) GLUIAtlas::ShowSprite(*image, GLUIAtlas::AtlasType::Icon, config.iconname, true);
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    // Init runs on each refresh of the row; without the removal, one tap would call Tap several
    // times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Tap(); });
  }
}

void EqUnitClone::Tap() {
  // Tested before canUnlock_, since the next level in line can also be held back by another slot.
  if (isHaveExtraLimit_) return UITipsPanel::Say(Localization::Format(Localization::Get("5065"), {extraLimitName_}));
  if (isUnlock_ || canUnlock_) {
    auto data = std::make_shared<UIEquipmentInfoPanelData>();
    data->myConfig = EquipmentTemplate::Tem(key_);
    data->roomId = roomId_;
    // The detail panel may outlive the row, so the callback holds a handle and does nothing once
    // the row is gone.
    if (parent_) data->callBack = [chain = parent_->handle<EqClone>()] {
        if (EqClone* row = chain.get()) row->FlushList();
      };
    PanelManager::instance().Open<UIEquipmentInfoPanel>(0, std::move(data), true);
    return;
  }
  // Only a level at least two above the unlocked number gets here, so key 30204 names 30203, the
  // level before it.
  const EquipmentTemplate* before = EquipmentTemplate::Tem(std::stoi(key_) - 1);
  UITipsPanel::Say(Localization::Format(Localization::Get("5065"), {before ? Localization::Get(std::to_string(before->nameid)) : ""}));
}
