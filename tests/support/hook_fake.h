#pragma once
// A hook filled in with a fake for as long as this object lives; what the hook held
// before comes back afterwards.
#include <functional>
#include <utility>

#include "engine/hook.h"

template <class Signature>
class HookFake {
 public:
  HookFake(engine::Hook<Signature>& hook, std::function<Signature> fake)
      : hook_(hook), previous_(hook.Exchange(std::move(fake))) {}
  ~HookFake() { hook_.Exchange(std::move(previous_)); }
  HookFake(const HookFake&) = delete;
  HookFake& operator=(const HookFake&) = delete;

 private:
  engine::Hook<Signature>& hook_;
  std::function<Signature> previous_;
};
