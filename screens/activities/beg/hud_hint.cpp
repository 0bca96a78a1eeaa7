/*
 * Draws one begging slot's marker and keeps it over a scene point. Init binds the slot and picks
 * the three-monk or the solo layout, which set the fixed parts and the taps. Update then moves the
 * marker each frame and switches between the countdown and the finished sign. The slot is kept as
 * a position in the save list and looked up again on use.
 */
#include "screens/activities/beg/hud_hint.h"

#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "frame/save/activity_data.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/beg/ui_beg_panel.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/hud/hud_anchor.h"
#include "simulation/activities/beg/beg_manager.h"
#include "tables/beg_template.h"
#include "tables/monk_template.h"
#include "ui_paths/HudHint.h"

using namespace activity_parts;
using namespace controls;

void HudHint::Init(int slot, engine::GameObject& point, engine::Vector3 offset, UIBegPanel* parent) {
  myData = slot;
  followTrs_ = point.handle();
  offset_ = offset;
  parent_ = parent;
  // The layouts dereference Slot() unchecked and rely on this test having passed.
  const BegData* record = Slot();
  if (!record) return;
  if (record->Id >= BegManager::kSoloAbove) {
    SoloInit();
  } else {
    ThreeInit();
  }
}

// Looks the record up afresh because a pointer kept into the vector would dangle once the vector
// reallocates. A position outside the list gives null.
BegData* HudHint::Slot() const {
  std::vector<BegData>& slots = BegManager::instance().MyBegData();
  return myData >= 0 && static_cast<size_t>(myData) < slots.size() ? &slots[static_cast<size_t>(myData)] : nullptr;
}

void HudHint::Follow(bool on) {
  gameObject().SetActive(on);
  // Dropping the point makes Update return early; a later Init sets it again.
  if (!on) followTrs_ = nullptr;
}

// Shows the head only if the monk table has the id, so an unknown id hides a head left from an
// earlier trip.
void HudHint::SetHead(int i, int monkId) {
  const MonkTemplate* monk = MonkTemplate::Tem(monkId);
  const std::string path = "info/heads/" + std::to_string(i);
  Show(&gameObject(), path, monk != nullptr);
  if (monk) SetIcon(&gameObject(), path, monk->icon);
}

void HudHint::ThreeInit() {
  BegData& slot = *Slot();
  const int n = BegManager::instance().BegUnlockNum();
  // With n = 3, slots 1 to 3 are open, 4 shows the lock plate with its price, and 5 onwards are
  // hidden.
  const bool next = slot.Id == n + 1;
  if (slot.Id > n && !next) {
    Follow(false);
    return;
  }
  Follow(true);
  config_ = BegTemplate::Tem(slot.Id);
  if (!config_) return;
  engine::GameObject* root = &gameObject();
  Show(root, ui_paths::HudHint::bgUnlock, next);
  const std::string price = std::to_string(config_->needStar);
  if (next) SetText(root, ui_paths::HudHint::bgUnlock::text_starUnlock, Localization::Format(Localization::Get("5100"), {price}));
  SetText(root, ui_paths::HudHint::namePlate::text_name, Localization::Get(std::to_string(config_->name)));
  Show(root, ui_paths::HudHint::info, slot.IsDoing);
  // A trip whose countdown has run out counts like an idle slot, since both wait for the player.
  const bool idleOrBack = !slot.IsDoing || slot.CountDown <= 0;
  // Only the newest open spot can carry the red mark.
  Show(root, ui_paths::HudHint::red, idleOrBack && slot.Id == n);
  const std::vector<int> monks = slot.OutMonkId.value_or(std::vector<int>{});
  // Places beyond the list pass id 0, so all three heads are refreshed: with two monks, the third
  // gets 0.
  for (int i = 0; i < 3; ++i) SetHead(i, i < static_cast<int>(monks.size()) ? monks[static_cast<size_t>(i)] : 0);
  const int position = myData;
  UIBegPanel* parent = parent_;
  // A locked spot answers a tap with its star price instead of entering. The closures copy the
  // price, or the parent and position, because they run long after this method returns.
  const auto tap = next ? std::function<void()>([price] {
    UITipsPanel::Say(Localization::Format(Localization::Get("5100"), {price}));
  })
                        : std::function<void()>([parent, position] {
                            if (parent) parent->Enter(position);
                          });
  OnTap(root, ui_paths::HudHint::btn, tap);
  OnTap(root, ui_paths::HudHint::info::btnAd, tap);
}

void HudHint::SoloInit() {
  BegData& slot = *Slot();
  engine::GameObject* root = &gameObject();
  Show(root, ui_paths::HudHint::bgUnlock, false);
  // An idle solo slot has no marker at all, unlike an idle three-monk spot.
  if (!slot.IsDoing) {
    Follow(false);
    return;
  }
  Follow(true);
  config_ = BegTemplate::Tem(slot.Id);
  Show(root, ui_paths::HudHint::namePlate, false);
  if (engine::GameObject* head = Part(root, ui_paths::HudHint::info::heads::_1)) head->transform().setLocalPosition({-2.3f, 66, 0});
  Show(root, ui_paths::HudHint::info, true);
  Show(root, ui_paths::HudHint::red, false);
  const std::vector<int> monks = slot.OutMonkId.value_or(std::vector<int>{});
  if (monks.empty()) Debuger::LogError("a solo begging slot holds no monk");
  // The single monk takes the middle of the three heads; the outer two are hidden below.
  SetHead(1, monks.empty() ? 0 : monks[0]);
  Show(root, ui_paths::HudHint::info::heads::_0, false);
  Show(root, ui_paths::HudHint::info::heads::_2, false);
  const int position = myData;
  UIBegPanel* parent = parent_;
  for (const char* button : {"btn", "info/btnAd"}) OnTap(root, button, [parent, position] { if (parent) parent->Enter(position); });
}

void HudHint::Update() {
  engine::GameObject* point = followTrs_.get();
  if (!point) return;
  gameObject().transform().setPosition(HudAnchor::InterfacePoint(point->transform(), engine::Camera::MainCamera(), offset_));
  // Read every frame, so a change of the countdown shows without another Init.
  const BegData* slot = Slot();
  engine::GameObject* root = &gameObject();
  if (!slot) {
    Show(root, ui_paths::HudHint::info::doing, false);
    Show(root, ui_paths::HudHint::info::ok, false);
    return;
  }
  Show(root, ui_paths::HudHint::info::doing, slot->CountDown > 0);
  // Exactly one of the two signs shows: 1 second left is still under way, 0 is finished.
  Show(root, ui_paths::HudHint::info::ok, slot->CountDown <= 0);
  Show(root, ui_paths::HudHint::info::text_time, slot->CountDown > 0);
  // The time text is rewritten only while it is visible.
  if (slot->CountDown > 0) SetText(root, ui_paths::HudHint::info::text_time, GameCommon::TransTimeSecondIntToString(slot->CountDown, true));
}
