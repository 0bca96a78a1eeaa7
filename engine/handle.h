#pragma once
// A non-owning reference to an engine object that reads as none once the object is
// destroyed, so game code can keep references across frames without dangling.
#include <memory>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  Handle(const std::shared_ptr<U>& p) : ptr_(std::static_pointer_cast<T>(p)) {}
  template <class U>
  Handle(const Handle<U>& other) : ptr_(std::static_pointer_cast<T>(other.Lock())) {}

  T* get() const { return ptr_.expired() ? nullptr : ptr_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  std::shared_ptr<T> Lock() const { return ptr_.lock(); }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
