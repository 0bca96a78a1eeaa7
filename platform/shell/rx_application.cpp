/*
 * Joins the native library to the game: messages arrive by method name in ReceiveMessage and go on
 * either to the bridge or to the handler lists that game code fills through the Add methods. The
 * first object to wake becomes the shared instance, gets the sound player, survives scene loads
 * and starts the message pump. Derived classes hook in through SuperOnAwake, SuperOnStart and
 * OnApplicationStart.
 */
#include "platform/shell/rx_application.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/bridge/qz_native.h"
#include "platform/sound/rx_sound2d.h"

RXApplication* RXApplication::AppInstance() { return s_instance.get(); }

void RXApplication::Awake() {
  gameObject().setName(kObjectName);
  SuperOnAwake();
}

void RXApplication::Start() { SuperOnStart(); }

void RXApplication::SuperOnAwake() {
  // A second shell stops here, before it can replace the instance, add another sound player or
  // start another message pump.
  if (s_instance) {
    engine::Log::Error("There can be only one RXApplication instance; destroying " + gameObject().name());
    engine::World::Destroy(&gameObject());
    return;
  }
  engine::Application::SetTargetFrameRate(60);
  s_instance = handle<RXApplication>();
  gameObject().AddComponent<RXSound2D>();
  engine::World::DontDestroyOnLoad(&gameObject());
  StartNativeMessagePump(*this);
}

void RXApplication::SuperOnStart() { OnApplicationStart(); }

void RXApplication::Native_Callback(const std::string& text) { QZNative::Instance().Native_Callback(text); }
void RXApplication::ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Raise(); }
void RXApplication::ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Raise(); }
void RXApplication::OnMoreGameEvent(MoreGameEvent e) { onMoreGameEventCallback.Raise(e); }

// Only a native reply can be held back, and the bridge decides that from its text; lifecycle
// messages do not wait.
bool RXApplication::MustWait(std::string_view method, const std::string& text) const {
  return method == "Native_Callback" && QZNative::Instance().ReplyMustWait(text);
}

// The lifecycle entries are virtual, so an override is what runs here, and the handler lists are
// raised only if it calls the base method. An unknown name answers false and changes nothing.
bool RXApplication::ReceiveMessage(std::string_view method, const std::string& text) {
  if (method == "Native_Callback")
    Native_Callback(text);
  else if (method == "ApplicationDidEnterBackground")
    ApplicationDidEnterBackground();
  else if (method == "ApplicationWillEnterForeground")
    ApplicationWillEnterForeground();
  else
    return false;
  return true;
}

int RXApplication::AddOnApplicationDidEnterBackground(OnApplicationDidEnterBackground::Handler h) {
  return onApplicationDidEnterBackground.Add(std::move(h));
}
int RXApplication::AddOnApplicationWillEnterForeground(OnApplicationWillEnterForeground::Handler h) {
  return onApplicationWillEnterForeground.Add(std::move(h));
}
void RXApplication::RemoveOnApplicationWillEnterForeground(int id) { onApplicationWillEnterForeground.Remove(id); }
int RXApplication::AddOnMoreGameEventCallback(OnMoreGameEventCallback::Handler h) {
  return onMoreGameEventCallback.Add(std::move(h));
}
