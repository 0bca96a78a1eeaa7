/*
 * Plays the native side from two tables keyed by action number, one of answers and one of replies.
 * The three call methods go through Record, which stores the call and posts the replies set for
 * its action. Setting an answer or a reply list again replaces the former one, and ClearCalls
 * leaves both tables in place.
 */
#include "platform/native/scriptable_native_library.h"

void ScriptableNativeLibrary::SetAnswer(int action, std::string answer) {
  // Wraps the fixed text in a function, so both overloads fill one table and the lookup has a
  // single case.
  answers_[action] = [answer = std::move(answer)](const std::string&) { return answer; };
}

void ScriptableNativeLibrary::SetAnswer(int action, Answer answer) { answers_[action] = std::move(answer); }

void ScriptableNativeLibrary::ReplyOn(int action, std::vector<Reply> replies) {
  replies_[action] = std::move(replies);
}

void ScriptableNativeLibrary::SendReply(int tag, const std::string& value, int action) { PostReply(tag, value, action); }

std::vector<std::pair<int, std::string>> ScriptableNativeLibrary::Log() const {
  std::vector<std::pair<int, std::string>> log;
  for (const Call& call : calls_) log.emplace_back(call.action, call.param);
  return log;
}

void ScriptableNativeLibrary::CallActionVoid(int action, const std::string& param) {
  Record(Transport::Void, action, 0, param);
}

void ScriptableNativeLibrary::CallActionVoidCallback(int action, int callbackTag, const std::string& param) {
  Record(Transport::VoidCallback, action, callbackTag, param);
}

std::string ScriptableNativeLibrary::CallActionRetstring(int action, const std::string& param) {
  // Recorded before the answer is worked out, so an answer function that reads calls() finds its
  // own call there.
  Record(Transport::Retstring, action, 0, param);
  const auto it = answers_.find(action);
  return it == answers_.end() ? std::string() : it->second(param);
}

void ScriptableNativeLibrary::Record(Transport transport, int action, int tag, const std::string& param) {
  calls_.push_back({transport, action, tag, param});
  // A reply without a tag takes the call's: a callback call with tag 7 posts 7, while void and
  // text calls post 0.
  if (const auto it = replies_.find(action); it != replies_.end())
    for (const auto& reply : it->second) PostReply(reply.tag.value_or(tag), reply.value, reply.action);
}
