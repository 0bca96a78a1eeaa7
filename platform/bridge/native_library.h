#pragma once
// The native platform library behind the bridge's three transports. Replies that come
// later are posted as messages to the shell object (see native_messages.h); the library
// never calls into the game directly.
#include <memory>
#include <string>

class NativeLibrary {
 public:
  virtual ~NativeLibrary() = default;

  virtual void CallActionVoid(int action, const std::string& param) = 0;
  virtual void CallActionVoidCallback(int action, int callbackTag, const std::string& param) = 0;
  virtual std::string CallActionRetstring(int action, const std::string& param) = 0;

  // Once per frame, before the queued replies are delivered, with real seconds.
  virtual void Tick(float /*unscaledDelta*/) {}

 protected:
  // Queues "<tag>#$#<value>#$#<action>" for the shell's Native_Callback.
  static void PostReply(int tag, const std::string& value, int action);
};

// Which library the transports reach. Looked up at every call, so a host or a test can
// install its own at any time; with none installed every call is a no-op and every
// text answer is empty.
class NativePlatform {
 public:
  static void Install(std::unique_ptr<NativeLibrary> library);
  static NativeLibrary* Library();
  static void Uninstall();
};
