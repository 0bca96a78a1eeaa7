/*
 * Turns show events into placed widgets. The handlers go through Show, which gets an object from
 * Take, brings it to the front, places it and finds its HudWidget; the handler then passes the
 * anchor and its own values on. Take depends on the slots that Configure fills, so no widget can
 * appear before that. Wire registers the handlers at setup and removes the same ones at close.
 */
#include "screens/hud/ui_hud_panel.h"

#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/numbers/unit_conversion.h"
#include "screens/hud/hud_anchor.h"
#include "screens/hud/hud_widget.h"

namespace {

// The rows must stay in the order of the enum, because Configure and Take use one index for both
// this table and slots_. A new kind needs a row here and a larger slots_.
struct KindFields {
  const char* widgetTemplate;
  const char* container;
  bool reused;  // the first child of its container is reused once it has switched itself off
};

// By UIHudPanel::Kind.
constexpr KindFields kFields[] = {
    {"Hud_number", "ParentNumber", true},       {"Hud_hp", "ParentHP", true},
    {"Hud_dialogue", "ParentDialogue", true},   {"Hud_tower", "ParentTower", false},
    {"Hud_monk", "ParentMonk", false},          {"Hud_farm", "ParentFarm", false},
    {"Hud_room", "ParentRoom", false},          {"Hud_workBench", "ParentWorkbench", false},
    {"Hud_room12Save", "ParentRoom12Save", false},
};

// Widgets over the farm, the studio and room 12 follow their room views' cameras: they
// wait off screen until their widget places them.
bool StartsHidden(UIHudPanel::Kind kind) {
  return kind == UIHudPanel::Kind::Farm || kind == UIHudPanel::Kind::Workbench || kind == UIHudPanel::Kind::Room12Save;
}

}  // namespace

void UIHudPanel::Configure(const engine::Params& params) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    params.reference(kFields[i].widgetTemplate, slots_[i].widgetTemplate);
    params.reference(kFields[i].container, slots_[i].container);
  }
}

void UIHudPanel::OnSetup() { Wire(true); }

void UIHudPanel::OnClose() { Wire(false); }

void UIHudPanel::Wire(bool on) {
  // One list serves both directions, so an event added below is also removed on close. The lambda
  // is generic because the handlers take different parameters.
  const auto flip = [on](int event, UIHudPanel* self, auto method) {
    if (on) {
      EventMgr::Register(event, self, method);
    } else {
      EventMgr::Unregister(event, self, method);
    }
  };
  flip(EventUtil::onShowHudDialogue, this, &UIHudPanel::ShowDialogue);
  flip(EventUtil::onShowHudTower, this, &UIHudPanel::ShowTower);
  flip(EventUtil::onShowHudNumber, this, &UIHudPanel::ShowHudNumber);
  flip(EventUtil::onShowHudMonk, this, &UIHudPanel::ShowMonk);
  flip(EventUtil::onShowHudFarm, this, &UIHudPanel::ShowFarm);
  flip(EventUtil::onShowHudRoom, this, &UIHudPanel::ShowRoom);
  flip(EventUtil::onShowHudWorkbench, this, &UIHudPanel::ShowWorkbench);
  flip(EventUtil::onShowHudHP, this, &UIHudPanel::ShowHp);
  flip(EventUtil::onShowRoom12Hud, this, &UIHudPanel::ShowRoom12Hud);
}

engine::GameObject* UIHudPanel::Take(Kind kind) {
  const size_t k = static_cast<size_t>(kind);
  Slot& slot = slots_[k];
  engine::GameObject* original = slot.widgetTemplate.get();
  engine::GameObject* container = slot.container.get();
  if (!original || !container) {
    // The flag is kept per slot, so a kind that is asked for often does not flood the log while
    // another kind still gets its own warning.
    if (!slot.missingLogged) engine::Log::Warning(std::string("UIHudPanel: no ") + kFields[k].widgetTemplate + " yet");
    slot.missingLogged = true;
    return nullptr;
  }
  // Only the front child is tested. Show moves what it hands out to the end, so the front one has
  // waited longest; if it is still on, the rest are not searched and a new copy is made. With A
  // off and B on, A is reused and the order becomes B, A.
  if (kFields[k].reused && !container->children().empty()) {
    engine::GameObject* first = container->children().front().get();
    if (!first->activeSelf()) {
      first->SetActive(true);
      return first;
    }
  }
  return engine::World::Clone(*original, container);
}

engine::GameObject* UIHudPanel::Show(Kind kind, engine::Transform& anchor, HudWidget*& widget) {
  // Cleared first, so the caller reads null and not an old pointer when Take finds nothing.
  widget = nullptr;
  engine::GameObject* object = Take(kind);
  if (!object) return nullptr;
  object->SetAsLastSibling();
  object->SetActive(true);
  object->transform().setPosition(StartsHidden(kind) ? HudAnchor::kHidden
                                                     : HudAnchor::InterfacePoint(anchor, engine::Camera::MainCamera()));
  // Set on every show, since a reused object still has the scale of its last use.
  object->transform().setLocalScale({1, 1, 1});
  widget = object->GetComponent<HudWidget>();
  return object;
}

void UIHudPanel::ShowDialogue(engine::Transform* anchor, std::string text, float seconds) {
  HudWidget* widget = nullptr;
  // The order of the tests matters: the anchor is checked before it is dereferenced, and the
  // widget is read only after Show has set it.
  if (!anchor || !Show(Kind::Dialogue, *anchor, widget) || !widget) return;
  const size_t colon = text.find(':');
  const bool split = colon != std::string::npos;
  // Only the part before the first colon is passed on, and the flag says whether there was one:
  // "a:b:c" gives "a" with true, "abc" stays whole with false.
  widget->Begin(anchor, split ? text.substr(0, colon) : text, split, seconds);
}

void UIHudPanel::ShowHudNumber(engine::Transform* anchor, std::string amount) {
  HudWidget* widget = nullptr;
  // A number does not depend on a HudWidget: its label is set on the object itself, and only the
  // Init call further down needs the component.
  engine::GameObject* object = anchor ? Show(Kind::Number, *anchor, widget) : nullptr;
  if (!object) return;
  if (auto* label = object->GetComponentInChildren<engine::Text>(true))
    label->setText("+" + UnitConversion::StringDisplay(amount));
  if (widget) widget->Init(anchor, engine::Vector3{});
}

void UIHudPanel::ShowHp(engine::Transform* anchor, int tapsLeft, int tapsNeeded) {
  HudWidget* widget = nullptr;
  if (anchor && Show(Kind::Hp, *anchor, widget) && widget) widget->Init(anchor, tapsLeft, tapsNeeded);
}

void UIHudPanel::ShowNumbered(Kind kind, engine::Transform* anchor, int id) {
  HudWidget* widget = nullptr;
  if (anchor && Show(kind, *anchor, widget) && widget) widget->Init(anchor, id);
}

void UIHudPanel::ShowTower(engine::Transform* anchor, int post) { ShowNumbered(Kind::Tower, anchor, post); }
void UIHudPanel::ShowMonk(engine::Transform* anchor, int monk) { ShowNumbered(Kind::Monk, anchor, monk); }
void UIHudPanel::ShowFarm(engine::Transform* anchor, int field) { ShowNumbered(Kind::Farm, anchor, field); }
void UIHudPanel::ShowRoom(engine::Transform* anchor, int room) { ShowNumbered(Kind::Room, anchor, room); }
void UIHudPanel::ShowWorkbench(engine::Transform* anchor, int bench) { ShowNumbered(Kind::Workbench, anchor, bench); }
// This event carries no id, so 0 fills the number that the shared path expects.
void UIHudPanel::ShowRoom12Hud(engine::Transform* anchor) { ShowNumbered(Kind::Room12Save, anchor, 0); }
