#include "engine/ui/toggle.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_json.h"

namespace engine {

void Toggle::Configure(const nlohmann::json& params) {
  Selectable::Configure(params);
  isOn_ = params.value("isOn", isOn_);
  graphicPath_ = ui_json::ReadString(params, "graphic", graphicPath_);
  groupPath_ = ui_json::ReadString(params, "group", groupPath_);
}

void Toggle::Awake() {
  if (!graphicPath_.empty()) {
    GameObject* mark = ui_json::ResolvePath(gameObject(), graphicPath_);
    Graphic* g = mark ? mark->GetComponent<Graphic>() : nullptr;
    if (!g) Log::Error("toggle \"" + gameObject().name() + "\": no graphic at \"" + graphicPath_ + "\"");
    setGraphic(g);
  }
  if (!groupPath_.empty()) {
    GameObject* holder = ui_json::ResolvePath(gameObject(), groupPath_);
    ToggleGroup* g = holder ? holder->GetComponent<ToggleGroup>() : nullptr;
    if (!g) Log::Error("toggle \"" + gameObject().name() + "\": no toggle group at \"" + groupPath_ + "\"");
    setGroup(g);
  }
  ShowMark();
}

void Toggle::OnDestroy() { setGroup(nullptr); }

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group ? group->handle<ToggleGroup>() : Handle<ToggleGroup>();
  if (!group) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic ? graphic->handle<Graphic>() : Handle<Graphic>();
  ShowMark();
}

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  if (grouped && !on && !g->allowSwitchOff() && g->ActiveToggles().size() == 1) return;  // the last one stays on
  isOn_ = on;
  if (grouped && on) g->NotifyToggleOn(*this);
  ShowMark();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SwitchedOffByGroup() {
  isOn_ = false;
  ShowMark();
  onValueChanged.Invoke(false);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic_.get()) mark->setEnabled(isOn_);
}

void Toggle::Press() {
  if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
