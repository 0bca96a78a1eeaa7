/*
 * Holds messages in one shared queue and hands each to a component of the named object in a later
 * frame. Send stamps a message with the current frame; the pump wakes once a frame, ticks the
 * native library if there is one, then calls Deliver, which takes out the older messages and lets
 * DeliverOne look for a receiver. The queue has no lock, so senders and the pump must share one
 * thread.
 */
#include "platform/bridge/native_messages.h"

#include <deque>
#include <exception>
#include <iterator>

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/log_excerpt.h"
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

enum class Outcome { Delivered, NoReceiver, Waits };

void LogFailure(const Message& message, std::string_view why) {
  engine::Log::Error(fmt::format("{}.{} failed on \"{}\": {}", message.objectName, message.method,
                                 engine::LogExcerpt(message.text), why));
}

// The first enabled receiver that wants to wait, accepts or throws settles the outcome; one that
// returns false passes the message to the next component.
Outcome DeliverOne(const Message& message) {
  engine::GameObject* object = engine::World::Find(message.objectName);
  if (!object) return Outcome::NoReceiver;
  for (const auto& component : object->components()) {
    auto* receiver = dynamic_cast<MessageReceiver*>(component.get());
    if (!receiver || !component->enabled()) continue;
    if (receiver->MustWait(message.method, message.text)) return Outcome::Waits;
    // One failing handler must not end the pump, or no later reply would ever arrive.
    try {
      if (receiver->ReceiveMessage(message.method, message.text)) return Outcome::Delivered;
    } catch (const std::exception& e) {
      LogFailure(message, e.what());
      // A throw counts as delivered, so the message is neither retried nor offered to another
      // component.
      return Outcome::Delivered;
    } catch (...) {
      LogFailure(message, "unknown error");
      return Outcome::Delivered;
    }
  }
  return Outcome::NoReceiver;
}

engine::Task Pump() {
  for (;;) {
    co_await engine::NextFrame{};
    // Whatever Tick sends carries this frame's number, so the Deliver below leaves it for the next
    // frame.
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
  std::deque<Message> waiting;
  // Frame numbers never fall from front to back, so checking the front is enough: at frame 10, a
  // queue of 8, 9, 10 gives up 8 and 9.
  while (!queue.empty() && queue.front().frame < now) {
    // Moved out before the call, because a handler may itself change the queue.
    Message message = std::move(queue.front());
    queue.pop_front();
    switch (DeliverOne(message)) {
      case Outcome::Delivered: break;
      case Outcome::Waits: waiting.push_back(std::move(message)); break;
      case Outcome::NoReceiver:
        engine::Log::Warning("No receiver for " + message.objectName + "." + message.method + ", message dropped");
        break;
    }
  }
  // Waiting messages go back ahead of newer ones in their old order: if A and C wait and D arrived
  // meanwhile, the queue becomes A, C, D.
  queue.insert(queue.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

int NativeMessages::Pending() { return static_cast<int>(Queue().size()); }
void NativeMessages::Clear() { Queue().clear(); }

void StartNativeMessagePump(engine::Component& owner) { engine::TaskRunner::Start(Pump(), &owner); }
