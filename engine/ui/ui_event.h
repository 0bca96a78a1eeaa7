#pragma once
// A list of listeners that an interface element calls (a click, a changed value). Adding
// returns an id to remove that one listener again. A call runs the listeners as they were
// when it began, so a listener may add or remove listeners, itself included.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    listeners_.emplace_back(nextId_, std::make_shared<Listener>(std::move(listener)));
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot)
      if (*listener) (*listener)(args...);
  }

 private:
  std::vector<std::pair<int, std::shared_ptr<Listener>>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
