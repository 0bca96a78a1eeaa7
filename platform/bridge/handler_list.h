#pragma once
// A multicast callback: raising it calls the handlers synchronously in the order they
// were added; raising an empty list does nothing. Add returns an id for Remove because
// callables cannot be compared.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  int size() const { return static_cast<int>(handlers_.size()); }

  // Handlers added or removed while raising take effect from the next raise.
  void Raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};
