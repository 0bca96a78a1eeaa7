#pragma once
// Behaviour attached to a scene object. The engine calls the hooks below; a component
// overrides the ones it needs.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>
#include <utility>

#include "engine/handle.h"

namespace engine {

class GameObject;
class Params;
class Transform;

class Component;

// The per-frame steps a component type has (overrides), so that a frame visits only the
// components that have the step it runs. A component made without knowing its type has
// every step.
enum ComponentSteps : unsigned { kStepUpdate = 1, kStepLateUpdate = 2, kStepOnGUI = 4, kEveryStep = 7 };

// Makes a component of type T, knowing its steps.
template <class T, class... Args>
std::shared_ptr<T> MakeComponent(Args&&... args);

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T = Component>
  Handle<T> handle() {
    return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

  // Fields from a scene or template file, read through Params before Awake.
  virtual void Configure(const Params& params);
  // For a copy of this component's object: the fields the copy is configured with, given
  // those of the file. A copy takes its fields from the file; a component whose state a
  // copy must take over as it stands now writes it here.
  virtual void WriteCopyFields(nlohmann::json& /*fields*/) const {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class ObjectBuild;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
  unsigned frameSteps_ = kEveryStep;

  template <class T, class... Args>
  friend std::shared_ptr<T> MakeComponent(Args&&... args);
};

namespace component_steps {

// Whether T overrides the step: its own declaration hides the base's public one (and one
// that is not public cannot be named from here at all).
#define TEMPLE_COMPONENT_STEP(Step)                                              \
  template <class T>                                                             \
  constexpr bool Has##Step() {                                                   \
    if constexpr (requires { &T::Step; })                                        \
      return !std::is_same_v<decltype(&T::Step), void (Component::*)()>;         \
    else                                                                         \
      return true;                                                               \
  }
TEMPLE_COMPONENT_STEP(Update)
TEMPLE_COMPONENT_STEP(LateUpdate)
TEMPLE_COMPONENT_STEP(OnGUI)
#undef TEMPLE_COMPONENT_STEP

}  // namespace component_steps

template <class T, class... Args>
std::shared_ptr<T> MakeComponent(Args&&... args) {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  static_cast<Component&>(*component).frameSteps_ = (component_steps::HasUpdate<T>() ? kStepUpdate : 0u) |
                      (component_steps::HasLateUpdate<T>() ? kStepLateUpdate : 0u) |
                      (component_steps::HasOnGUI<T>() ? kStepOnGUI : 0u);
  return component;
}

}  // namespace engine
