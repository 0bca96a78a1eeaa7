#pragma once
// Plays the button sound when the button or toggle of its object is used: every click,
// or a toggle being switched on, while sound effects are on.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"

class ButtonSoundEffect : public engine::Component {
 public:
  enum class UiType { Button = 0, Toggle = 1 };
  enum class ButtonType { Nomal = 0 };

  UiType uiType = UiType::Button;
  ButtonType MusicType = ButtonType::Nomal;

  // "uiType": "Button" | "Toggle"; "musicType": "Nomal".
  void Configure(const engine::Params& params) override;
  void Awake() override;

 private:
  void Play() const;
};
