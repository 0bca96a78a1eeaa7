/*
 * Runs the begging map, where slots, scene points and clouds are matched by index. Opening
 * rebuilds a marker for each slot that has a point, sets the clouds by the number of unlocked
 * spots and, if a new spot is flagged, plays its reveal under a mask. A tapped marker comes back
 * through Enter, which picks the next panel from the state of the record. The solo button skips
 * the markers and opens its own preparation.
 */
#include "screens/activities/beg/ui_beg_panel.h"

#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "frame/save/activity_data.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/beg/hud_hint.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "simulation/activities/beg/beg_manager.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "ui_paths/UIBegPanel.h"

namespace {

constexpr auto kParentHint = ui_paths::UIBegPanel::ParentHint;
constexpr auto kHint = ui_paths::UIBegPanel::Hud_hint;

// Looks up a named object of the begging room, and gives null while the map or its surroundings do
// not exist. Callers therefore have to cope without points or clouds.
engine::GameObject* RoomTen(const std::string& name) {
  GameMap* map = GlobalManager::instance().GameMap();
  AroundEnvironment* environment = map ? map->MyEnvironment.get() : nullptr;
  return environment ? environment->FindGoByRoomidAndEquipmentId(BegManager::RoomId, name) : nullptr;
}

engine::Camera* RoomTenCamera() {
  GameMap* map = GlobalManager::instance().GameMap();
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  return cameras ? cameras->RoomCamera(BegManager::RoomId) : nullptr;
}

}  // namespace

void UIBegPanel::OnSetup() {
  using controls::OnTap;
  OnTap(&gameObject(), ui_paths::UIBegPanel::Offset::BtnClose, [this] {
    // Leaving by this button also sends the map camera back from the room; Close alone would leave
    // it there.
    Close();
    GameMap* map = GlobalManager::instance().GameMap();
    if (CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr) cameras->RoomReturn();
  });
  OnTap(&gameObject(), ui_paths::UIBegPanel::Offset::BtnFreeBeg, [this] { SoloBeg(); });
  controls::Show(&gameObject(), kHint, false);
}

void UIBegPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  engine::GameObject* parent = FindControl(kParentHint);
  if (!parent) return;
  // Going from the last child to the first keeps the remaining indexes right even if a destroyed
  // child leaves its parent at once. hints_ is emptied along with them, as its handles belong to
  // these markers.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::World::Destroy(parent->GetChild(i));
  hints_.clear();
  engine::GameObject* points = RoomTen("Points");
  std::vector<BegData>& slots = BegManager::instance().MyBegData();
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slot i stands at child i of "Points". A slot without a point is logged and skipped, and the
    // later slots keep their own index.
    engine::GameObject* point = points ? points->GetChild(static_cast<int>(i)) : nullptr;
    if (!point) {
      Debuger::LogError("the begging map has no point for slot " + std::to_string(i));
      continue;
    }
    ShowHudHint(static_cast<int>(i), *point);
  }
  // With three spots unlocked, clouds 0 to 2 are hidden and those from 3 on are shown.
  const int unlocked = BegManager::instance().BegUnlockNum();
  if (engine::GameObject* clouds = RoomTen("Yuns"))
    for (int i = 0; i < clouds->childCount(); ++i) clouds->GetChild(i)->SetActive(i >= unlocked);
  controls::Show(&gameObject(), ui_paths::UIBegPanel::Mask, false);
  // Reveal has to come after the cloud loop, which has just hidden the cloud it needs, and after
  // the mask is switched off, as it switches it on again. The flag is cleared afterwards, so the
  // next opening does not repeat the reveal.
  if (UserDataManager::instance().BegNewPointRed()) Reveal();
  UserDataManager::instance().SetBegNewPointRed(false);
}

void UIBegPanel::ShowHudHint(int slot, engine::GameObject& point) {
  engine::GameObject* parent = FindControl(kParentHint);
  engine::GameObject* hint = FindControl(kHint);
  if (!parent || !hint) return;
  engine::GameObject* marker = engine::World::Clone(*hint, parent);
  if (!marker) return;
  // The hint being copied was hidden in OnSetup, so the copy has to be switched on.
  marker->SetActive(true);
  marker->transform().setLocalScale({1, 1, 1});
  hints_.push_back(marker->handle());
  if (auto* hud = marker->GetComponent<HudHint>()) hud->Init(slot, point, {0, 0, 0}, this);
}

void UIBegPanel::Reveal() {
  // The newest spot is the last unlocked one: three unlocked give cloud 2. With none unlocked the
  // index is -1, and the method logs and returns before it raises the mask.
  const int newest = BegManager::instance().BegUnlockNum() - 1;
  engine::GameObject* clouds = RoomTen("Yuns");
  engine::GameObject* cloud = clouds && newest >= 0 ? clouds->GetChild(newest) : nullptr;
  if (!cloud) {
    Debuger::LogError("the begging map has no cloud " + std::to_string(newest) + " to lift");
    return;
  }
  controls::Show(&gameObject(), ui_paths::UIBegPanel::Mask, true);
  cloud->SetActive(true);
  engine::Handle<engine::GameObject> lifted = cloud->handle();
  engine::Handle<engine::Component> self = handle();
  // Both delays can outlast the panel and the cloud, so the steps hold handles and check them. The
  // animation starts after 0.5 seconds, and the mask goes 0.6 seconds later, 1.1 seconds after
  // lift began. The tip is said even if the panel is gone by then.
  const auto lift = [lifted, self] {
    Timer::DelayCallBack(0.5f, [lifted, self](const TimerArgs&) {
      if (engine::GameObject* puff = lifted.get()) GameCommon::ShowSkeletonAnimation(*puff, "actor_run", false);
      Timer::DelayCallBack(0.6f, [self](const TimerArgs&) {
        if (auto* panel = dynamic_cast<UIBegPanel*>(self.get())) controls::Show(&panel->gameObject(), ui_paths::UIBegPanel::Mask, false);
        UITipsPanel::Say(Localization::Get("5022"), PanelLayer::Common);
      });
    });
  };
  // Without the map's own camera the cloud lifts where it is, so the mask never stays.
  if (engine::Camera* camera = RoomTenCamera()) {
    GlobalManager::instance().LootAtTheModel(cloud, {0, 0, 0}, 10, camera, lift);
  } else {
    lift();
  }
}

void UIBegPanel::Enter(int slot) {
  std::vector<BegData>& slots = BegManager::instance().MyBegData();
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return;
  const BegData& record = slots[static_cast<size_t>(slot)];
  PanelManager& panels = PanelManager::instance();
  // A trip under way with time left gets the speed-up offer, and one whose countdown has reached 0
  // gets the result. These two panels take the slot's position, while the idle spot's panel takes
  // the record's id as text.
  if (record.IsDoing && record.CountDown > 0) {
    auto offer = std::make_shared<UIBegAdPanelData>();
    offer->BegData = slot;
    panels.Open("UIBegAdPanel", PanelLayer::Common, std::move(offer), false);
  } else if (record.IsDoing) {
    auto result = std::make_shared<UIBegEndPanelData>();
    result->begData = slot;
    panels.Open("UIBegEndPanel", PanelLayer::Common, std::move(result), false);
  } else {
    auto spot = std::make_shared<UIBegBeginPanelData>();
    spot->Id = std::to_string(record.Id);
    panels.Open("UIBegBeginPanel", PanelLayer::Common, std::move(spot), false);
  }
}

void UIBegPanel::SoloBeg() {
  // The limit on solo trips is tested before the monks, so a full limit is reported even when
  // nobody is free.
  if (BegManager::instance().IsSoloBegFull()) {
    UITipsPanel::Say(Localization::Get("5108"), PanelLayer::Common);
    return;
  }
  const std::vector<std::string> free = DutyManager::instance().GetFreeMonks(1);
  if (free.empty()) {
    DutyManager::instance().NoFreeMonk();
    return;
  }
  FendrakeHelper::Track("beg", {8, 101});
  auto solo = std::make_shared<UIBegReadyFreePanelData>();
  solo->FreeMonks = free;
  solo->BegId = "101";
  PanelManager::instance().Open("UIBegReadyFreePanel", PanelLayer::Common, std::move(solo), false);
  // The solo preparation uses one monk, the first of the list, so the name in the tip matches the
  // figure shown there.
  UITipsPanel::Say(Localization::Format(Localization::Get("5107"), {GetMonkName(free[0])}));
}

std::string UIBegPanel::GetMonkName(const std::string& id) { return activity_parts::MonkName(std::atoi(id.c_str())); }
