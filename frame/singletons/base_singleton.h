#pragma once

// Base of the game's plain-object managers: one instance per T, made with T's
// constructor on first access. The instance lives until the process ends, or until the
// resets between two games in one process (engine/resets.h) free it; it is never
// replaced during a game, so no manager is torn down while another still uses it.
// Main thread only.
#include <string>
#include <typeinfo>

#include "engine/resets.h"

template <typename T>
class BaseSingleton {
 public:
  static T& instance() {
    if (instance_ == nullptr) {
      instance_ = new T();
      engine::Resets::Add("manager " + std::string(typeid(T).name()), [] {
        delete instance_;
        instance_ = nullptr;
      });
    }
    return *instance_;
  }

 protected:
  BaseSingleton() = default;
  ~BaseSingleton() = default;

 public:
  BaseSingleton(const BaseSingleton&) = delete;
  BaseSingleton& operator=(const BaseSingleton&) = delete;

 private:
  static inline T* instance_ = nullptr;
};
