#pragma once
// The start-up scene's application object: starts the platform services, stores the
// device language, asks for the remote ad timings and loads the game scene. It lives for
// the whole process, sends the back key to the native library and keeps the local
// notifications and the catch-up in step with the app's focus.
#include "engine/device.h"
#include "platform/shell/rx_application.h"

class ApplicationScene : public RXApplication {
 public:
  static constexpr const char* kAnalyticsAppId = "1224";
  static constexpr int kNativeLibraryVersion = 2;
  static constexpr int kBackKeyAction = 16;

  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;

 protected:
  void SuperOnAwake() override;

 private:
  void Initialize();
};

// The language the game runs in for a device language: Simplified Chinese runs as Chinese.
engine::SystemLanguage GameLanguageFor(engine::SystemLanguage deviceLanguage);
