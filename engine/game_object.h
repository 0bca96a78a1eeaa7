#pragma once
// Scene objects: a name, a transform, a place in the object tree, activation, a layer
// and the components that give them behaviour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class Params;
struct ObjectNode;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p) {
    if (p != localPosition_) localPosition_ = p, Moved();
  }
  Vector3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vector3 degrees);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) {
    if (s != localScale_) localScale_ = s, Moved();
  }

  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;
  void Rotate(Vector3 eulerDegrees);  // about the object's own axes

  Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  GameObject& gameObject() const { return owner_; }

  // The object has stood somewhere else, or drawn in another order, since the world last
  // handed its moves over (World::TakeMoves): noted once until then.
  void Moved();

 private:
  friend class World;
  GameObject& owner_;
  bool moved_ = false;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  // Objects are made through World::CreateObject so that they belong to the scene.
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Tree
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by relative path "A/B/C", inactive ones included.
  GameObject* Find(std::string_view path) const;
  GameObject* root();
  std::string Path() const;  // "Root/Child/Grandchild"
  // Orders the object among its siblings (or the roots) as their list does: a lower one
  // comes first. Taken anew whenever it joins a list or moves to either end of one.
  long siblingOrder() const { return siblingOrder_; }

  // Activation
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  int layer() const { return layer_; }
  void setLayer(int layer);

  bool isDestroyed() const { return destroyed_ || pendingDestroy_; }

  // Left out, with all below it, of the listings of the scene made for people (the
  // harness's dumps of the scene, the world and the interface); finding objects and
  // everything else still see it.
  bool hiddenFromHierarchy() const { return hiddenFromHierarchy_; }
  void setHiddenFromHierarchy(bool hidden) { hiddenFromHierarchy_ = hidden; }

  // Components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), nullptr);
    return raw;
  }
  // Attaches a made component, configuring it from params (may be null) before Awake.
  Component* Attach(std::shared_ptr<Component> component, const Params* params);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  Handle<GameObject> handle() { return Handle<GameObject>(shared_from_this()); }

 private:
  friend class World;
  friend class Component;
  friend class ObjectBuild;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void DetachFromParent();
  void PropagateActivation(bool nowActive);
  void TakeLastPlace();
  void TakeFirstPlace();

  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  int layer_ = 0;
  long siblingOrder_ = 0;
  bool persistent_ = false;
  bool hiddenFromHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
  bool building_ = false;  // being built from a file: hooks wait until it is complete
  std::shared_ptr<const ObjectNode> source_;  // what its files made it, for copies; none when made by code
};

}  // namespace engine
