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
    if (!m_instance) {
      m_instance = std::make_unique<T>();
      engine::Resets::Add("singleton " + std::string(typeid(T).name()), &Singleton::Release);
      m_instance->Init();
    }
    return *m_instance;
  }
  static void Release() { m_instance.reset(); }

  virtual void Init() {}
  virtual void Dispose() = 0;

  virtual ~Singleton() = default;

 protected:
  Singleton() = default;

 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  static inline std::unique_ptr<T> m_instance;
};
