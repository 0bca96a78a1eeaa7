#include "platform/bridge/native_messages.h"

#include <deque>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/bridge/native_library.h"

namespace {

struct Message {
  std::string objectName, method, text;
  long frame;  // the frame it was sent in
};

std::deque<Message>& Queue() {
  static std::deque<Message> queue;
  return queue;
}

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
  Queue().push_back({std::move(objectName), std::move(method), std::move(text), engine::Time::frameCount()});
}

void NativeMessages::Deliver() {
  auto& queue = Queue();
  const long now = engine::Time::frameCount();
  // A receiver may send more while this runs; those wait for their next frame.
  while (!queue.empty() && queue.front().frame < now) {
    const Message message = std::move(queue.front());
    queue.pop_front();
    if (!DeliverOne(message))
      engine::Log::Warning("No receiver for " + message.objectName + "." + message.method + ", message dropped");
  }
}

int NativeMessages::Pending() { return static_cast<int>(Queue().size()); }
void NativeMessages::Clear() { Queue().clear(); }

void StartNativeMessagePump(engine::Component& owner) { engine::TaskRunner::Start(Pump(), &owner); }
