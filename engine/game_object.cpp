/*
 * Keeps the object tree, its transforms and its activation in step. Transforms are stored relative
 * to the parent, and world values are worked out on demand by walking up the ancestors. Changes to
 * the tree alter the links first and then notify World, while activation is passed on only when an
 * object's effective state flips. Objects still being built get no activation from here.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/params.h"
#include "engine/scene_node.h"
#include "engine/world.h"

namespace engine {

// ---- Transform ----

void Transform::setLocalEulerAngles(Vector3 degrees) {
  // The angles are kept as given, since many sets of angles describe one rotation and deriving
  // them from the quaternion could return a different set.
  localEuler_ = degrees;
  localRotation_ = Quaternion::Euler(degrees);
  Moved();
}

void Transform::setLocalRotation(Quaternion q) {
  localRotation_ = q;
  localEuler_ = q.EulerAngles();
  Moved();
}

void Transform::Moved() {
  // Once a move has been noted, further moves skip the call until the flag is cleared.
  if (!moved_) moved_ = World::NoteMove(owner_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, rotation and position apply in that order before the parent's turn. Unrotated, with
  // scale 2 and position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent.
  Vector3 p = localPosition_ + localRotation_ * local.Scaled(localScale_);
  if (const GameObject* parent = owner_.parent()) p = parent->transform().TransformPoint(p);
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = world;
  // Ancestors are undone first, from the root down, the reverse of TransformPoint.
  if (const GameObject* parent = owner_.parent()) p = parent->transform().InverseTransformPoint(p);
  p = localRotation_.Inverse() * (p - localPosition_);
  // An axis scaled to zero has no inverse; it yields 0 instead of infinity.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
  const GameObject* parent = owner_.parent();
  setLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion world) {
  const GameObject* parent = owner_.parent();
  // World rotation is parent times local, so the parent's inverse goes on the left. Under a parent
  // turned 30 degrees, a wanted 90 about the same axis is stored as 60.
  setLocalRotation(parent ? parent->transform().rotation().Inverse() * world : world);
}

// Multiplies the scales axis by axis and ignores rotations, so it is inexact for a turned child of
// an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform().lossyScale().Scaled(localScale_) : localScale_;
}

// Multiplying on the right turns the object about its own axes, not its parent's.
void Transform::Rotate(Vector3 eulerDegrees) { setLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

namespace {

// Places at the ends of every list of siblings: one counter for each end is enough, as
// only the order within one list matters.
long& LastPlaces() {
  static long last = 0;
  return last;
}

long& FirstPlaces() {
  static long first = 0;
  return first;
}

}  // namespace

void GameObject::TakeLastPlace() { siblingOrder_ = ++LastPlaces(); }

// First places run -1, -2 and so on while last places run 1, 2 and up, so a first place sorts
// before any last place.
void GameObject::TakeFirstPlace() { siblingOrder_ = --FirstPlaces(); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The state is compared before and after because under an inactive ancestor the object's own
  // flag changes nothing effective, and no activation may run then.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  World::TreeChanged();
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive) {
  if (building_) return;
  if (nowActive)
    World::RunActivation(*this);
  else
    World::RunDeactivation(*this);
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " out of range 0-31 on " + name_);
    return;
  }
  layer_ = layer;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : World::Roots();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Rotating keeps the other siblings in order: moving A in A, B, C gives B, C, A.
  if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
  TakeLastPlace();
  transform_.Moved();
  World::RelistBelow(*this);
  World::TreeChanged();
}

void GameObject::SetAsFirstSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it != siblings.end()) std::rotate(siblings.begin(), it, it + 1);
  TakeFirstPlace();
  transform_.Moved();
  World::RelistBelow(*this);
  World::TreeChanged();
}

// Follows the first living child of each name without trying a later namesake when the rest of the
// path fails. An empty path gives this object, and "a/" gives the same as "a".
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part && !child->destroyed_) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Leaves the object in no list at all. The caller must hold a shared pointer across the call, as
// the erased entry may be the last owner.
void GameObject::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; }),
                 siblings.end());
  parent_ = nullptr;
  World::TreeChanged();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused as well
  // as a longer cycle.
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("cannot parent " + name_ + " under its own descendant");
      return;
    }
  // Both are read while the old parent is still linked, as they depend on the ancestors.
  const bool wasActive = activeInHierarchy();
  const Vector3 worldPos = transform_.position();
  std::shared_ptr<GameObject> self;
  if (parent_) {
    self = shared_from_this();
    DetachFromParent();
  } else {
    self = World::TakeRoot(this);
  }
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(self);
    TakeLastPlace();
    World::TreeChanged();
  } else {
    World::AddRoot(self);
  }
  transform_.Moved();
  World::RelistBelow(*this);
  // Needs the new parent in place to convert the position. Only the position is kept: local
  // rotation and scale stay, so their world values may change.
  if (keepWorldPosition) transform_.setPosition(worldPos);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

Component* GameObject::Attach(std::shared_ptr<Component> component, const Params* params) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  World::TreeChanged();
  // The owner is set before configuring, and configuring comes before waking, so a component wakes
  // with its parameters applied. If the object is inactive or still being built, waking is left
  // for later.
  if (params) raw->Configure(*params);
  if (!building_ && activeInHierarchy()) World::AwakeAndEnable(*raw);
  return raw;
}

// ---- Component ----

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::TreeChanged();
  if (!owner_ || !owner_->activeInHierarchy() || owner_->building_) return;
  if (enabled) {
    World::AwakeAndEnable(*this);
  } else if (enableCalled_) {
    // Cleared before OnDisable runs, so one enabling is answered by at most one OnDisable from
    // here. A component whose enabling never ran gets none.
    enableCalled_ = false;
    World::Relist(*this);
    OnDisable();
  }
}

void Component::Configure(const Params&) {}

}  // namespace engine
