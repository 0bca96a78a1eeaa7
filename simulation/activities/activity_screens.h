#pragma once
// What the activity managers ask of the screens above them: a toast, the farm's sowing
// and harvest screens, the studio's work and finished-work screens, the tutorial's next
// step. The screens fill these in when their
// types are registered; an empty hook shows nothing, so a rule runs without them.
#include <string>

#include "engine/hook.h"
#include "frame/save/item_data.h"

struct ActivityScreens {
  // A toast of a text already in the player's language.
  static inline engine::Hook<void(const std::string& text)> Toast;
  // The sowing screen of a field that is free; the harvest's reward popup, which reports
  // the field, its level and its monk when it closes.
  static inline engine::Hook<void(int fieldId)> OpenSowing;
  static inline engine::Hook<void()> CloseSowing;
  static inline engine::Hook<void(const ItemData& crop, int fieldId, int fieldLevel, int monkId)> OpenHarvest;
  // The work screen of a free workbench; the finished work's reward popup, which reports
  // the bench and its monk when it closes.
  static inline engine::Hook<void(int benchId)> OpenStudioWork;
  static inline engine::Hook<void(const ItemData& pieces, int benchId, int monkId)> OpenStudioProduct;
  // The tutorial step of a key, in place of the step on screen and any step its chain planned.
  static inline engine::Hook<void(int key)> OpenGuideStep;
};
