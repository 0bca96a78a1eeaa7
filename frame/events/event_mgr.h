/*
 * Keeps one type-erased entry per id in the static events_ map and uses typeid to recover the
 * argument types of its handler list. Register and Unregister check the caller's types against the
 * entry, then build a changed copy of the list and swap it in. Notify maps its arguments to the
 * stored types and walks the list. A type mismatch is logged when registering or unregistering but
 * passed over silently when raising. Nothing here locks, so calls from several threads need
 * outside synchronisation.
 */
#pragma once
// The process-wide event bus. Each id holds handlers of one argument list; raising an id
// calls them synchronously, in registration order, on the calling thread.
//
//   EventMgr::Register(EventUtil::onCoinChanged, this, &UIMainPanel::FlushCoin);
//   EventMgr::Notify(EventUtil::onEquipmentsChange, 2);
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "frame/events/event_callback.h"

class EventMgr {
 public:
  template <class... Args>
  using Callback = EventCallback<Args...>;

  template <class... Args>
  static void Register(int eventType, Callback<Args...> callback) {
    if (!CheckRegist<Args...>(eventType)) return;
    // The slot is null for a new id and also after the last handler was removed; both start a
    // fresh list.
    auto& slot = events_[eventType];
    auto list = slot ? std::make_shared<HandlerList<Args...>>(*As<Args...>(*slot).handlers)
                     : std::make_shared<HandlerList<Args...>>();
    // Duplicates are kept: a handler registered twice is called twice and needs two Unregister
    // calls.
    list->push_back(callback);
    Store<Args...>(slot, std::move(list));
  }
  template <class T, class... Params>
  static void Register(int eventType, T* target, void (T::*method)(Params...)) {
    // Decaying the parameters files a handler taking const std::string& under std::string, the
    // type Notify looks for.
    Register(eventType, Callback<std::decay_t<Params>...>(target, method));
  }
  template <class... Params>
  static void Register(int eventType, void (*function)(Params...)) {
    Register(eventType, Callback<std::decay_t<Params>...>(function));
  }

  template <class... Args>
  static void Unregister(int eventType, Callback<Args...> callback) {
    if (!CheckUnRegist<Args...>(eventType)) return;
    auto& slot = events_[eventType];
    const HandlerList<Args...>& current = *As<Args...>(*slot).handlers;
    // Searches from the back, so among equal handlers the one registered last goes first.
    for (auto it = current.rbegin(); it != current.rend(); ++it) {
      if (*it == callback) {
        auto list = std::make_shared<HandlerList<Args...>>(current);
        // A reverse iterator's base() lies one past its element: for a match at index 2 it is at
        // 3, hence the - 1.
        list->erase(list->begin() + (it.base() - 1 - current.begin()));
        if (list->empty()) {
          // The id stays in the map with a null entry, so handlers with other argument types may
          // register next, while another Unregister logs "d is null".
          slot.reset();
        } else {
          Store<Args...>(slot, std::move(list));
        }
        return;
      }
    }
  }
  template <class T, class... Params>
  static void Unregister(int eventType, T* target, void (T::*method)(Params...)) {
    Unregister(eventType, Callback<std::decay_t<Params>...>(target, method));
  }
  template <class... Params>
  static void Unregister(int eventType, void (*function)(Params...)) {
    Unregister(eventType, Callback<std::decay_t<Params>...>(function));
  }

  // Raises the id. Text arguments may be given as literals; they travel as std::string.
  // A double literal is not a float and a null pointer is not a Transform*: such a
  // raise matches no handler list.
  template <class... Given>
  static void Notify(int eventType, const Given&... args) {
    Raise<ArgType<Given>...>(eventType, args...);
  }

  // Forgets every id and handler.
  static void Release() { events_.clear(); }

 private:
  template <class... Args>
  using HandlerList = std::vector<Callback<Args...>>;

  struct Entry {
    virtual ~Entry() = default;
    virtual std::string TypeName() const = 0;
  };
  template <class... Args>
  struct TypedEntry : Entry {
    // Replaced, never changed in place: a raise keeps delivering the list it started with.
    std::shared_ptr<const HandlerList<Args...>> handlers;
    std::string TypeName() const override { return EventCallbackName<Args...>(); }
  };

  // Whatever converts to const char* becomes std::string; other types only decay, without numeric
  // conversion, so Notify(id, 2L) reaches no int handlers.
  template <class T>
  using ArgType = std::conditional_t<std::is_convertible_v<T, const char*>, std::string, std::decay_t<T>>;

  template <class... Args>
  static bool Holds(const Entry& entry) {
    // Compares exact dynamic types, which is what makes the static_cast in As valid; call As only
    // after this has returned true.
    return typeid(entry) == typeid(TypedEntry<Args...>);
  }
  template <class... Args>
  static const TypedEntry<Args...>& As(const Entry& entry) {
    return static_cast<const TypedEntry<Args...>&>(entry);
  }
  // type_identity_t keeps the list argument out of deduction, so a pointer to a non-const list
  // converts to the const one stored.
  template <class... Args>
  static void Store(std::unique_ptr<Entry>& slot, std::type_identity_t<std::shared_ptr<const HandlerList<Args...>>> list) {
    auto entry = std::make_unique<TypedEntry<Args...>>();
    entry->handlers = std::move(list);
    slot = std::move(entry);
  }

  template <class... Args>
  static bool CheckRegist(int eventType) {
    const auto it = events_.find(eventType);
    if (it == events_.end() || !it->second || Holds<Args...>(*it->second)) return true;
    engine::Log::Error("CheckRegist error, " + it->second->TypeName() + " and " + EventCallbackName<Args...>());
    return false;
  }
  template <class... Args>
  static bool CheckUnRegist(int eventType) {
    const auto it = events_.find(eventType);
    // Unregistering an id that was never registered does nothing and logs nothing.
    if (it == events_.end()) return false;
    if (!it->second) {
      engine::Log::Error("CheckUnRegist error, d is null");
      return false;
    }
    if (Holds<Args...>(*it->second)) return true;
    engine::Log::Error("CheckUnRegist error, " + it->second->TypeName() + " and " + EventCallbackName<Args...>());
    return false;
  }

  template <class... Args>
  static void Raise(int eventType, const std::type_identity_t<Args>&... args) {
    const auto it = events_.find(eventType);
    if (it == events_.end() || !it->second || !Holds<Args...>(*it->second)) return;
    // Holding the shared_ptr keeps this list alive if a handler registers, unregisters or calls
    // Release. A handler removed during the raise is therefore still called if its turn has not
    // come, so its target must outlive the raise.
    const auto handlers = As<Args...>(*it->second).handlers;
    for (const auto& handler : *handlers) handler(args...);
  }

  static inline std::unordered_map<int, std::unique_ptr<Entry>> events_;
};
