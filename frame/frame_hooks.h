#pragma once
// What the game frame asks of the game above it: the map, the activity managers and the
// screens. The game fills these in when its types are registered (RegisterSimulationTypes,
// RegisterScreensTypes); a frame test fills in fakes. The toast is a platform hook
// (platform/platform_hooks.h), since the platform services open it too.
#include <string>

#include "engine/hook.h"

namespace engine {
class GameObject;
}
class BigDecimal;

struct FrameHooks {
  // Game-scene set-up.
  static inline engine::Hook<void(float width, float height, float matchWidthOrHeight)> SetReferenceResolution;
  static inline engine::Hook<void(const std::string& panel, int layer)> OpenPanel;
  static inline engine::Hook<void(const std::string& panel)> HidePanel;
  static inline engine::Hook<void()> RegisterGuideEvents;
  static inline engine::Hook<void()> InitMap;
  // Every monk and retainer figure of rooms 4 and 12 awake.
  static inline engine::Hook<void()> ShowMonkFigures;
  // The map component's scene object, or none.
  static inline engine::Hook<engine::GameObject*()> GameMapObject;

  // Tasks and story visitors.
  static inline engine::Hook<void()> InitTasks;
  static inline engine::Hook<void()> ResetDailyTasks;
  static inline engine::Hook<void()> CheckTaskRed;
  static inline engine::Hook<void()> CheckPlot;

  // A coin pickup dropped at the model of a room's equipment slot, carrying the gain in
  // the area's pick-up group; nothing when the map or the model is not there.
  static inline engine::Hook<void(int roomId, int slotId, const BigDecimal& gain, int areaId)> DropEquipmentCoin;

  // The offline-earnings popup offering the coins earned in the seconds away.
  static inline engine::Hook<void(float money, int secondsAway)> OpenOfflinePopup;
};
