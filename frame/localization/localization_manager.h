#pragma once
// The notification that makes every enabled localised text read its key again after a
// language switch.
#include <string>

#include "engine/ui/ui_event.h"

class LocalizationText;

class LocalizationManager {
 public:
  using GameVoidDelegate = engine::UiEvent<>;

  static inline GameVoidDelegate OnLocalize;
  static inline const std::string kUILayerName = "UI";

  // Grey, 160 × 100, on the interface layer.
  static void InitValue(LocalizationText& txt);
};
