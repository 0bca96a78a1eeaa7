#pragma once
// What the start-up and the game-scene set-up ask of the other subsystems, one call per
// step. Each default body is the live call (the steps that belong to the map, the
// activities and the screens go through the hooks the game fills in, frame/frame_hooks.h);
// a test derives from this class to record the steps (calling the base where the real
// work should still happen) and installs it.
#include <memory>
#include <string>

#include "engine/device.h"

namespace engine {
class GameObject;
}

class GameServices {
 public:
  virtual ~GameServices() = default;

  // The installed services; the live ones unless a test has installed others.
  static GameServices& Current();
  // None puts the live ones back.
  static void Install(std::unique_ptr<GameServices> services);

  // Start-up scene.
  virtual void StartNative(const std::string& packageName);
  virtual void SetLanguage(engine::SystemLanguage language);
  virtual void ResetCommon(const std::string& languageName);
  virtual void InitAnalytics(const std::string& appId, const std::string& appKey);
  virtual void TriggerAppStartEvent();
  virtual void SetNativeVersion(int version);
  virtual void InitAds();
  virtual void SetSyncAdParamFinish(bool finished);
  virtual void SendNativeAction(int action, const std::string& param);
  virtual void ClearAllLocalNotifications();
  virtual void AddReturnReminders();

  // Game-scene set-up.
  virtual void SetReferenceResolution(float width, float height, float matchWidthOrHeight);
  virtual void StartSaveStore();
  virtual void RegisterGuideEvents();
  virtual void OpenPanel(const std::string& panel, int layer);
  virtual void HidePanel(const std::string& panel);
  virtual void InitMap();
  virtual bool IsFirstEnterGame();
  // The first run's grants of coins, stars and invitations and the first task list.
  virtual void GrantFirstRun();
  // The offline catch-up of a returning player (GameGate::Offline).
  virtual void CatchUpOffline();
  virtual void RefreshDailyInfo();
  virtual void LoadSoundsFromResources();
  virtual void RestoreSoundSettings();
  virtual void ShowMonkFigures();
  virtual void CheckTaskRed();
  virtual void AllowSaving();
  virtual bool IsSaveAllowed();
  virtual void SaveUserData();
  virtual std::string DeviceUID();

  // The map component's scene object, or none.
  virtual engine::GameObject* GameMapObject();
};
