#pragma once
// A native library for tests: answers set per action, replies queued for the next frame,
// and every outbound call recorded in order.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/native_library.h"

class ScriptableNativeLibrary : public NativeLibrary {
 public:
  enum class Transport { Void, VoidCallback, Retstring };

  struct Call {
    Transport transport;
    int action;
    int tag;  // the callback tag; 0 for the other transports
    std::string param;
  };

  struct Reply {
    std::optional<int> tag;  // none: the tag of the call that triggered it (0 without one)
    std::string value;
    int action;
  };

  using Answer = std::function<std::string(const std::string& param)>;

  // The text answer of `action` to CallAction_Retstr; unset actions answer "".
  void SetAnswer(int action, std::string answer);
  void SetAnswer(int action, Answer answer);
  // Replies sent back whenever `action` is called on any transport.
  void ReplyOn(int action, std::vector<Reply> replies);
  // A reply for the next frame, as if the library sent it on its own.
  void SendReply(int tag, const std::string& value, int action);

  const std::vector<Call>& calls() const { return calls_; }
  // (action, param) of every call, in order.
  std::vector<std::pair<int, std::string>> Log() const;
  void ClearCalls() { calls_.clear(); }

  void CallActionVoid(int action, const std::string& param) override;
  void CallActionVoidCallback(int action, int callbackTag, const std::string& param) override;
  std::string CallActionRetstring(int action, const std::string& param) override;

 private:
  void Record(Transport transport, int action, int tag, const std::string& param);

  std::map<int, Answer> answers_;
  std::map<int, std::vector<Reply>> replies_;
  std::vector<Call> calls_;
};
