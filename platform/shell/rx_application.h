#pragma once
// The application shell: the scene object the native library addresses by name
// ("_QZLibraryGlimmer_"), the base of the game's start-up object. It forwards native
// replies to the bridge and keeps the lists the native library's lifecycle calls raise.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "platform/bridge/handler_list.h"
#include "platform/bridge/native_messages.h"

enum class MoreGameEvent { Show = 0, Close = 1, Selected = 2 };

class RXApplication : public engine::Component, public MessageReceiver {
 public:
  static constexpr const char* kObjectName = "_QZLibraryGlimmer_";

  using OnApplicationDidEnterBackground = HandlerList<>;
  using OnApplicationWillEnterForeground = HandlerList<>;
  using OnMoreGameEventCallback = HandlerList<MoreGameEvent>;

  // The shell instance, or none.
  static RXApplication* AppInstance();

  // Names the object and runs SuperOnAwake; derived classes override the hooks instead.
  void Awake() final;
  // Runs SuperOnStart at the object's first frame.
  void Start() final;

  // Native entries, reached by name through the message queue.
  void Native_Callback(const std::string& text);
  virtual void ApplicationDidEnterBackground();
  virtual void ApplicationWillEnterForeground();
  virtual void OnMoreGameEvent(MoreGameEvent e);
  bool ReceiveMessage(std::string_view method, const std::string& text) override;
  bool MustWait(std::string_view method, const std::string& text) const override;

  int AddOnApplicationDidEnterBackground(OnApplicationDidEnterBackground::Handler h);
  int AddOnApplicationWillEnterForeground(OnApplicationWillEnterForeground::Handler h);
  void RemoveOnApplicationWillEnterForeground(int id);
  int AddOnMoreGameEventCallback(OnMoreGameEventCallback::Handler h);

 protected:
  virtual void SuperOnAwake();
  virtual void SuperOnStart();
  virtual void OnApplicationStart() {}

 private:
  static inline engine::Handle<RXApplication> s_instance;
  OnApplicationDidEnterBackground onApplicationDidEnterBackground;
  OnApplicationWillEnterForeground onApplicationWillEnterForeground;
  OnMoreGameEventCallback onMoreGameEventCallback;
};
