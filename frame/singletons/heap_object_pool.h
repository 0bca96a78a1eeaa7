#pragma once
// Class-wide stacks of reusable objects, one per type, last in first out, no size limit.
// An empty pool makes a new object; putting back an object the pool already holds
// changes nothing, so it can never be handed out twice. The resets between two games in
// one process empty the pools.
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <typeinfo>
#include <vector>

#include "engine/resets.h"

// Optional hooks of a pooled class.
class IHeapObjectInterface {
 public:
  virtual ~IHeapObjectInterface() = default;
  virtual void OnInit() = 0;
  virtual void OnPop() = 0;
  virtual void OnPush() = 0;
};

using SODict = std::unordered_map<std::string, std::any>;

template <class T = void>
class HeapObjectPool {
 public:
  static std::shared_ptr<T> GetObject() {
    RegisterReset();
    std::shared_ptr<T> obj;
    if (s_pool.empty()) {
      obj = std::make_shared<T>();
      if constexpr (kHooked) obj->OnInit();
    } else {
      obj = std::move(s_pool.back());
      s_pool.pop_back();
      s_pooled.erase(obj.get());
    }
    if constexpr (kHooked) obj->OnPop();
    return obj;
  }

  static void PutObject(std::shared_ptr<T> obj) {
    RegisterReset();
    if (!obj || !s_pooled.insert(obj.get()).second) return;
    if constexpr (kHooked) obj->OnPush();
    s_pool.push_back(std::move(obj));
  }

  static int GetCount() { return static_cast<int>(s_pool.size()); }

 private:
  static constexpr bool kHooked = std::is_base_of_v<IHeapObjectInterface, T>;
  static void RegisterReset() {
    static const bool registered = [] {
      engine::Resets::Add("pool " + std::string(typeid(T).name()), [] {
        s_pool.clear();
        s_pooled.clear();
      });
      return true;
    }();
    (void)registered;
  }
  static inline std::vector<std::shared_ptr<T>> s_pool;
  static inline std::unordered_set<const T*> s_pooled;
};

// The pool of text-keyed dictionaries.
template <>
class HeapObjectPool<void> {
 public:
  static std::shared_ptr<SODict> GetSODict() { return HeapObjectPool<SODict>::GetObject(); }
  static void PutSODict(std::shared_ptr<SODict> dict) {
    if (!dict) return;
    dict->clear();
    HeapObjectPool<SODict>::PutObject(std::move(dict));
  }
};
