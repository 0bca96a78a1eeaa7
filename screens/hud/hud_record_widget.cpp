/*
 * Gives the record widgets their shared wiring. Init stores the anchor and the number, leads both
 * buttons to OnTap, draws once through the derived class's FlushPanel and then registers that
 * redraw for the refresh event. The number of that event stays in registeredEvent_, which both
 * prevents a second registration and tells StopListening what to undo.
 */
#include "screens/hud/hud_record_widget.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "screens/hud/hud_anchor.h"

void HudRecordWidget::Configure(const engine::Params& params) {
  params.reference("doing", doing);
  params.reference("ok", ok);
  params.reference("beforeDoing", beforeDoing);
  params.reference("red", red);
  params.reference("text_time", text_time);
  params.reference("btn", btn);
  params.reference("btn_ad", btn_ad);
  // The present offset is passed as the fallback for a template that sets none.
  offset_ = params.vector3("m_offset", offset_);
}

void HudRecordWidget::Init(engine::Transform* anchor, int id) {
  anchor_ = anchor ? anchor->gameObject().handle() : engine::Handle<engine::GameObject>{};
  id_ = id;
  for (engine::Button* button : {btn.get(), btn_ad.get()}) {
    if (!button) continue;
    // Init may run again on the same widget; without this, one tap would call OnTap once for each
    // Init.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnTap(); });
  }
  // The anchor and the number must be stored by now, as the derived redraws look up their record
  // by id_.
  FlushPanel();
  const int event = RefreshEvent();
  if (event != 0 && registeredEvent_ == 0) {
    EventMgr::Register(event, this, &HudRecordWidget::FlushPanel);
    registeredEvent_ = event;
  }
}

// A widget made under the hidden HUD layer and destroyed with it never woke, so it is not
// told of its destruction: it stops listening when it goes, either way.
HudRecordWidget::~HudRecordWidget() { StopListening(); }

void HudRecordWidget::OnDestroy() { StopListening(); }

// It relies on the stored number because RefreshEvent can no longer reach the derived class from
// the destructor. Setting it to 0 makes a second call harmless, so OnDestroy and the destructor
// may both run.
void HudRecordWidget::StopListening() {
  if (registeredEvent_ != 0) EventMgr::Unregister(registeredEvent_, this, &HudRecordWidget::FlushPanel);
  registeredEvent_ = 0;
}

engine::Transform* HudRecordWidget::Anchor() const {
  engine::GameObject* anchor = anchor_.get();
  return anchor ? &anchor->transform() : nullptr;
}

void HudRecordWidget::Show(const engine::Handle<engine::GameObject>& part, bool shown) const {
  // The state is compared first, so callers can ask for the same state each frame without
  // switching the part again.
  if (engine::GameObject* object = part.get(); object && object->activeSelf() != shown) object->SetActive(shown);
}

void HudRecordWidget::ShowTime(const std::string& prefix, float seconds) const {
  if (engine::Text* text = text_time.get()) text->setText(prefix + GameCommon::TransTimeSecondIntToString(seconds, true));
}

void HudRecordWidget::StandAtAnchor(const engine::Camera* camera, bool withOffset) {
  const engine::Transform* anchor = Anchor();
  transform().setPosition(anchor ? HudAnchor::InterfacePoint(*anchor, camera, withOffset ? offset_ : engine::Vector3{})
                                 : HudAnchor::kHidden);
}
