/*
 * Stands in for the game's services: a call that would do something becomes one line of text in a
 * journal. The queries leave no line and answer from the same State, so a test steers the run by
 * setting its fields and afterwards compares the journal with the expected order. Some lines also
 * carry a condition read at the moment of the call, such as whether timers already run or whether
 * the game counts as loaded.
 */
#pragma once
// Recording fakes of the subsystems the start-up and the game-scene set-up call: every
// step is written to a journal, with the state that its order matters for.
#include <memory>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/game_object.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/game_services.h"
#include "frame/timing/timer.h"

class RecordingServices : public GameServices {
 public:
  struct State {
    std::vector<std::string> journal;
    bool firstEnter = true;
    bool saveAllowed = false;
    std::string deviceUid = "device-1";
    // A plain pointer that GameMapObject hands back; the recorder never deletes it.
    engine::GameObject* mapObject = nullptr;
  };

  // Installs a recorder and returns its state, which outlives the recorder.
  static std::shared_ptr<State> Install() {
    // The test and the recorder share ownership of this state, so fields changed after the
    // installation still take effect.
    auto state = std::make_shared<State>();
    GameServices::Install(std::make_unique<RecordingServices>(state));
    return state;
  }

  explicit RecordingServices(std::shared_ptr<State> state) : s_(std::move(state)) {}

  void StartNative(const std::string& packageName) override { Note("StartNative " + packageName); }
  void SetLanguage(engine::SystemLanguage language) override {
    Note("SetLanguage " + std::string(engine::Device::LanguageName(language)));
  }
  void ResetCommon(const std::string& languageName) override { Note("ResetCommon " + languageName); }
  void InitAnalytics(const std::string& appId, const std::string& appKey) override {
    Note("InitAnalytics " + appId + " " + appKey);
  }
  void TriggerAppStartEvent() override { Note("TriggerAppStartEvent"); }
  void SetNativeVersion(int version) override { Note("SetNativeVersion " + std::to_string(version)); }
  void InitAds() override { Note("InitAds"); }
  void SetSyncAdParamFinish(bool finished) override { Note(finished ? "AdParamFinish true" : "AdParamFinish false"); }
  void SendNativeAction(int action, const std::string& param) override {
    // The quotes keep an empty parameter visible in the journal.
    Note("SendNativeAction " + std::to_string(action) + " '" + param + "'");
  }
  void ClearAllLocalNotifications() override { Note("ClearAllLocalNotifications"); }
  void AddReturnReminders() override { Note("AddReturnReminders"); }

  void SetReferenceResolution(float width, float height, float match) override {
    Note("SetReferenceResolution " + Num(width) + "x" + Num(height) + " match " + Num(match));
  }
  void StartSaveStore() override { Note(std::string("StartSaveStore timer ") + (TimerListening() ? "on" : "off")); }
  void RegisterGuideEvents() override {
    Note(std::string("RegisterGuideEvents timer ") + (TimerListening() ? "on" : "off"));
  }
  void OpenPanel(const std::string& panel, int layer) override { Note("OpenPanel " + panel + " " + std::to_string(layer)); }
  void HidePanel(const std::string& panel) override { Note("HidePanel " + panel); }
  void InitMap() override { Note("InitMap"); }
  bool IsFirstEnterGame() override { return s_->firstEnter; }
  void GrantFirstRun() override { Note("GrantFirstRun"); }
  void CatchUpOffline() override { Note("CatchUpOffline"); }
  void RefreshDailyInfo() override { Note("RefreshDailyInfo"); }
  void LoadSoundsFromResources() override { Note("LoadSoundsFromResources"); }
  void RestoreSoundSettings() override { Note("RestoreSoundSettings"); }
  void ShowMonkFigures() override { Note("ShowMonkFigures"); }
  void CheckTaskRed() override { Note("CheckTaskRed"); }
  // The line records GameGate::isLoad before saving is allowed, so a test can tell which of the
  // two came first. From here on IsSaveAllowed answers true.
  void AllowSaving() override {
    Note(std::string("AllowSaving isLoad ") + (GameGate::isLoad ? "true" : "false"));
    s_->saveAllowed = true;
  }
  bool IsSaveAllowed() override { return s_->saveAllowed; }
  void SaveUserData() override { Note("SaveUserData"); }
  std::string DeviceUID() override { return s_->deviceUid; }
  engine::GameObject* GameMapObject() override { return s_->mapObject; }

 private:
  void Note(std::string line) { s_->journal.push_back(std::move(line)); }
  // Drops the zeros that std::to_string pads to six decimals: 0.5 gives "0.500000" and then "0.5".
  // For 1080 the text "1080.000000" shrinks to "1080.", where the point stops the erasing and so
  // protects the zero of the whole number; the point goes last.
  static std::string Num(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
  // Whether the timer service hangs on event 1 yet: a zero-delay probe is called by the
  // service's next pass.
  static bool TimerListening() {
    // The probe writes to this local through a reference, so it must not outlive the function. If
    // the notification did not run it, it is destroyed without a call.
    bool called = false;
    const auto probe = Timer::DelayCallBack(0, [&called](const TimerArgs&) { called = true; });
    // This is a real notification, so other listeners of the event run as well.
    EventMgr::Notify(EventUtil::onApplicationUpdate);
    if (!called) Timer::DestroyTimer(probe, false);
    return called;
  }

  std::shared_ptr<State> s_;
};
