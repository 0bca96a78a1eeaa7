/*
 * Two optionals hold the outcome and a vector holds the callbacks still to run. Settling and
 * adding a continuation both end in the same flush, so either may come first. Nothing here locks,
 * so all calls must stay on one thread.
 */
#pragma once
// A result that comes later: resolved once with a value or rejected once with an error
// text. Continuations added before or after it settles hear it once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <class T>
class Deferred {
 public:
  using Success = std::function<void(const T&)>;
  using Failure = std::function<void(const std::string&)>;

  static std::shared_ptr<Deferred> Make() { return std::make_shared<Deferred>(); }

  void Resolve(T value) {
    if (settled()) return;
    value_ = std::move(value);
    Flush();
  }
  void Reject(std::string error) {
    if (settled()) return;
    error_ = std::move(error);
    Flush();
  }
  // On a settled object the matching callback runs inside this call, before Then returns.
  void Then(Success onSuccess, Failure onFailure) {
    waiting_.push_back({std::move(onSuccess), std::move(onFailure)});
    if (settled()) Flush();
  }

  bool settled() const { return value_.has_value() || error_.has_value(); }
  bool resolved() const { return value_.has_value(); }
  bool rejected() const { return error_.has_value(); }
  const std::optional<T>& value() const { return value_; }
  const std::optional<std::string>& error() const { return error_; }

 private:
  // The list is moved out before the loop, so a callback that adds a continuation to this same
  // object has it run by a nested flush and leaves this iteration untouched.
  void Flush() {
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [success, failure] : waiting) {
      if (value_ && success) success(*value_);
      if (error_ && failure) failure(*error_);
    }
  }

  std::optional<T> value_;
  std::optional<std::string> error_;
  std::vector<std::pair<Success, Failure>> waiting_;
};
