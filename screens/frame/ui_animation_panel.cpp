/*
 * Flies an item's icon over the screen whenever the get-item event is raised. The handler,
 * registered from set-up to close, takes an idle icon or clones the hidden template, gives it the
 * item's sprite and sends it along a curve. At the end the icon is only hidden, so a later flight
 * can use it again.
 */
#include "screens/frame/ui_animation_panel.h"

#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/tween/anim_system.h"
#include "screens/frame/gl_ui_atlas.h"
#include "tables/item_template.h"
#include "ui_paths/UIAnimationPanel.h"

void UIAnimationPanel::OnSetup() {
  if (engine::GameObject* parent = FindControl(ui_paths::UIAnimationPanel::GetItemParent)) parent_ = parent->handle();
  if (engine::GameObject* clone = FindControl(ui_paths::UIAnimationPanel::GetItemClone)) template_ = clone->handle();
  EventMgr::Register(EventUtil::onShowAnimationGetItem, this, &UIAnimationPanel::ShowGetItem);
}

void UIAnimationPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  if (engine::GameObject* clone = template_.get()) clone->SetActive(false);
}

void UIAnimationPanel::OnClose() {
  // Undoes the registration made in OnSetup, so that the event no longer calls a panel about to be
  // destroyed.
  EventMgr::Unregister(EventUtil::onShowAnimationGetItem, this, &UIAnimationPanel::ShowGetItem);
}

engine::GameObject* UIAnimationPanel::TakeIcon() {
  engine::GameObject* parent = parent_.get();
  engine::GameObject* clone = template_.get();
  if (!parent || !clone) return nullptr;
  // ShowGetItem moves each icon it takes to the end, so the first child is the one that set off
  // longest ago. All flights last kFlightSeconds, so while that one is still flying there is no
  // use looking further.
  engine::GameObject* first = parent->GetChild(0);
  if (first && !first->activeSelf()) {
    first->SetActive(true);
    return first;
  }
  return engine::World::Clone(*clone, parent);
}

void UIAnimationPanel::ShowGetItem(engine::Vector3 position, std::string itemId) {
  engine::GameObject* icon = TakeIcon();
  if (!icon) return;
  icon->SetAsLastSibling();
  // A clone of the hidden template may start out inactive.
  icon->SetActive(true);
  icon->transform().setPosition(position);
  icon->transform().setLocalScale({0.8f, 0.8f, 0.8f});
  // For an unknown item the error is logged and the icon still flies, with the picture it already
  // had.
  const ItemTemplate* row = ItemTemplate::Tem(itemId);
  if (!row) engine::Log::Error("UIAnimationPanel: no item " + itemId);
  if (engine::GameObject* image = icon->Find("Image"); image && row)
    if (auto* picture = image->GetComponent<engine::Image>())
      GLUIAtlas::ShowSprite(*picture, GLUIAtlas::AtlasType::Icon, row->icon, false);

  const engine::Vector3 start = icon->transform().localPosition();
  const engine::Vector3 side = engine::Random::Value() > 0.5f ? engine::Vector3{500, 0, 0} : engine::Vector3{-500, 0, 0};
  const engine::Vector3 end = start + engine::Vector3{0, -1000, 0} + side;
  // From a start at (0, 0) with the side to the right, the control points are (250, 500) and (500,
  // 0) and the end is (500, -1000): up and outwards first, then down.
  const std::vector<engine::Vector3> controls{start + engine::Vector3{0, 500, 0} + side * 0.5f, start + side};
  // The icon may be destroyed in mid-flight, so the callback checks a handle instead of keeping
  // the pointer.
  const engine::Handle<engine::GameObject> flying = icon->handle();
  AnimSystem::BezierMove(icon, start, end, controls, kFlightSeconds, InterpType::Default, true, PathType::Bezier2,
                         [flying](const AnimParameter&) {
                           if (engine::GameObject* landed = flying.get()) landed->SetActive(false);
                         });
}
