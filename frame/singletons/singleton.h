#pragma once
// A plain-object singleton with initialise and dispose hooks: made and initialised on
// first access; Release forgets it (without Dispose) so that the next access makes a
// fresh one; the resets between two games in one process release it too. Main thread only.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/resets.h"

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      engine::Resets::Add("singleton " + std::string(typeid(T).name()), &Singleton::Release);
      instance_->Init();
    }
    return *instance_;
  }
  static void Release() { instance_.reset(); }

  virtual void Init() {}
  virtual void Dispose() = 0;

  virtual ~Singleton() = default;

 protected:
  Singleton() = default;

 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  static inline std::unique_ptr<T> instance_;
};
