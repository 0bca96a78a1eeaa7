#pragma once

// Base of the game's plain-object managers: one instance per T, made with T's
// constructor on first access. The instance lives until the process ends; it is
// never replaced or freed, so no manager is torn down while another still uses it.
// Main thread only.
template <typename T>
class BaseSingleton {
 public:
  static T& instance() {
    if (_instance == nullptr) {
      _instance = new T();
    }
    return *_instance;
  }

 protected:
  BaseSingleton() = default;
  ~BaseSingleton() = default;

 public:
  BaseSingleton(const BaseSingleton&) = delete;
  BaseSingleton& operator=(const BaseSingleton&) = delete;

 private:
  static inline T* _instance = nullptr;
};
