/*
 * Ties a sound to a UI control on the same object. Configure picks the kind of control, and Awake
 * then finds it and adds a listener that ends in Play, which asks Common for the sound by key.
 * Awake reads uiType once, so a later change has no effect on the hookup, while MusicType is read
 * at each Play.
 */
#include "frame/common/button_sound_effect.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/common/common.h"
#include "platform/sound/voice.h"

void ButtonSoundEffect::Configure(const engine::Params& params) {
  uiType = params.enumeration("uiType", uiType, {{"Button", UiType::Button}, {"Toggle", UiType::Toggle}});
  MusicType = params.enumeration("musicType", MusicType, {{"Nomal", ButtonType::Nomal}});
}

void ButtonSoundEffect::Awake() {
  // The listeners capture this handle instead of the raw pointer, because the control may still
  // call them once the component is gone; a null from get() then means no sound.
  const engine::Handle<ButtonSoundEffect> self = handle<ButtonSoundEffect>();
  if (uiType == UiType::Toggle) {
    auto* toggle = gameObject().GetComponent<engine::Toggle>();
    if (toggle == nullptr) {
      engine::Log::Error("ButtonSoundEffect on \"" + gameObject().name() + "\": no toggle");
      return;
    }
    toggle->onValueChanged.AddListener([self](bool isOn) {
      if (const ButtonSoundEffect* effect = self.get(); effect && isOn && Voice::GetVoice()) effect->Play();
    });
    return;
  }
  auto* button = gameObject().GetComponent<engine::Button>();
  if (button == nullptr) {
    engine::Log::Error("ButtonSoundEffect on \"" + gameObject().name() + "\": no button");
    return;
  }
  button->onClick.AddListener([self] {
    if (const ButtonSoundEffect* effect = self.get(); effect && Voice::GetVoice()) effect->Play();
  });
}

void ButtonSoundEffect::Play() const {
  if (MusicType == ButtonType::Nomal) Common::PlaySoundEffect("Common:button");
}
