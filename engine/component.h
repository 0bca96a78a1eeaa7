#pragma once
// Behaviour attached to a scene object. The engine calls the hooks below; a component
// overrides the ones it needs.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/handle.h"

namespace engine {

class GameObject;
class Params;
class Transform;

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
};

}  // namespace engine
