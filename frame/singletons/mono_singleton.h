#pragma once
// A scene component with one instance per type, kept under the persistent root object
// "Boot". Instance finds an active one or creates it; a second instance removes itself.
// Once any instance of T has been destroyed the type is closed: Instance then only
// returns a surviving held instance, or none, until the resets between two games in one
// process open it again.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/resets.h"
#include "engine/world.h"
#include "frame/singletons/type_name.h"

template <class T, class Base = engine::Component>
class MonoSingleton : public Base {
 public:
  static T* Instance() {
    RegisterReset();
    if (T* held = mInstance.get()) return held;
    if (applicationIsQuitting) return nullptr;
    if (T* found = engine::World::FindObjectOfType<T>()) {
      mInstance = found->template handle<T>();
      return found;
    }
    engine::GameObject* object = engine::World::CreateObject(SimpleTypeName<T>());
    T* created = object->AddComponent<T>();
    mInstance = created->template handle<T>();
    if (!parent) {
      engine::GameObject* boot = engine::World::Find("Boot");
      parent = boot ? boot->handle() : engine::World::CreateObject("Boot")->handle();
    }
    engine::World::DontDestroyOnLoad(parent.get());
    object->SetParent(parent.get());
    return mInstance.get();
  }

  // Reading Instance to call this is what creates the component.
  void Startup() {}

  void DestroySelf() {
    Dispose();
    mInstance = nullptr;
    engine::World::Destroy(&this->gameObject());
  }

  virtual void Init() {}
  virtual void Dispose() {}

  void Awake() final {
    RegisterReset();
    if (!mInstance) mInstance = this->template handle<T>();
    if (mInstance.get() != this) {
      engine::GameObject* owner = this->gameObject().parent();
      engine::Log::Warning("Destroy unused instances of " + SimpleTypeName<T>() + "   Boot has/have " +
                           std::to_string(owner ? owner->childCount() : 0) + " child(ren)");
      engine::World::Destroy(&this->gameObject());
    }
    if (this->gameObject().parent() != nullptr) engine::World::DontDestroyOnLoad(this->gameObject().parent());
    Init();
  }

  void OnDestroy() final { applicationIsQuitting = true; }

 private:
  static void RegisterReset() {
    static const bool registered = [] {
      engine::Resets::Add("scene singleton " + std::string(typeid(T).name()), [] {
        mInstance = nullptr;
        applicationIsQuitting = false;
        parent = nullptr;
      });
      return true;
    }();
    (void)registered;
  }

  static inline engine::Handle<T> mInstance;
  static inline bool applicationIsQuitting = false;
  static inline engine::Handle<engine::GameObject> parent;
};
