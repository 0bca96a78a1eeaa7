#pragma once
// Messages addressed by object name, delivered on the main thread at the next frame (never
// inside the call that sent them): how the native library's replies reach the shell. A
// receiving component names the methods it accepts itself; nothing is invoked by
// reflection. A handler that fails is logged with its message, and delivery goes on.
#include <string>
#include <string_view>

#include "engine/component.h"

class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  // True when `method` is one of this receiver's entries.
  virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
  // True while the message must wait for a later frame, because what handling it needs is
  // not there yet. It keeps its place; the messages behind it that need not wait go on.
  virtual bool MustWait(std::string_view /*method*/, const std::string& /*text*/) const { return false; }
};

class NativeMessages {
 public:
  static void Send(std::string objectName, std::string method, std::string text);
  // Delivers, in order, what was sent in earlier frames to the first active object of that
  // name; a message no receiver accepts is dropped with a warning.
  static void Deliver();
  static int Pending();
  static void Clear();
};

// Starts the per-frame pump (library tick, then delivery) owned by `owner`.
void StartNativeMessagePump(engine::Component& owner);
