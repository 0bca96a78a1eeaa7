#pragma once
// One call that a lower library makes into a higher one. The higher library fills the
// hook in when its types are registered at start-up, and a test of the lower library
// fills in a fake; so the lower library never includes the higher one's headers. Until
// it is filled in, a call does nothing and answers the result type's default value.
//
//   // frame/frame_hooks.h                 // screens/register_types.cpp
//   static inline engine::Hook<void(int)> Foo;    FrameHooks::Foo.Set([](int n) { ... });
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  void Set(Function function) { function_ = std::move(function); }
  // Fills the hook in and hands back what it held, so that a test can put that back.
  Function Exchange(Function function) { return std::exchange(function_, std::move(function)); }
  void Clear() { function_ = nullptr; }

  Result operator()(Args... args) const {
    if (!function_) {
      if constexpr (std::is_void_v<Result>) {
        return;
      } else {
        return Result{};
      }
    }
    return function_(std::forward<Args>(args)...);
  }

 private:
  Function function_;
};

}  // namespace engine
