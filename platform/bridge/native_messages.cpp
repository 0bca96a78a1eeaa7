#include "platform/bridge/native_messages.h"

#include <deque>
#include <mutex>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/bridge/native_library.h"

namespace {

struct Message {
  std::string objectName, method, text;
};

std::mutex g_mutex;
std::deque<Message> g_queue;

bool DeliverOne(const Message& message) {
  engine::GameObject* object = engine::World::Find(message.objectName);
  if (!object) return false;
  for (const auto& component : object->components())
    if (auto* receiver = dynamic_cast<MessageReceiver*>(component.get());
        receiver && component->enabled() && receiver->ReceiveMessage(message.method, message.text))
      return true;
  return false;
}

engine::Task Pump() {
  for (;;) {
    co_await engine::NextFrame{};
    if (NativeLibrary* library = NativePlatform::Library()) library->Tick(engine::Time::unscaledDeltaTime());
    NativeMessages::Deliver();
  }
}

}  // namespace

void NativeMessages::Send(std::string objectName, std::string method, std::string text) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeMessages::Deliver() {
  std::deque<Message> due;
  {
    std::lock_guard lock(g_mutex);
    due.swap(g_queue);
  }
  for (const Message& message : due)
    if (!DeliverOne(message))
      engine::Log::Warning("No receiver for " + message.objectName + "." + message.method + ", message dropped");
}

int NativeMessages::Pending() {
  std::lock_guard lock(g_mutex);
  return static_cast<int>(g_queue.size());
}

void NativeMessages::Clear() {
  std::lock_guard lock(g_mutex);
  g_queue.clear();
}

void StartNativeMessagePump(engine::Component& owner) { engine::TaskRunner::Start(Pump(), &owner); }
