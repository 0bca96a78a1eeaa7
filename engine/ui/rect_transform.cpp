/*
 * Works out an element's rectangle on demand from its anchors, pivot and size delta and from the
 * parent's rectangle, walking up the parents and caching nothing. The anchored position is not
 * stored: it is the transform's local position minus a reference point in the parent, so it shifts
 * whenever that reference does. Changes made through the setters therefore go through
 * ChangeGeometry, which notes anchored positions first and writes them back after.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/interface_camera.h"

namespace engine {
namespace {

// Lists the element and the elements below it with their present anchored positions. The descent
// stops at a child without a RectTransform, since what lies under it measures against an empty
// rectangle and is not affected.
void CollectRects(RectTransform& rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  out.emplace_back(&rt, rt.anchoredPosition());
  for (const auto& child : rt.gameObject().children())
    if (auto* childRect = child->GetComponent<RectTransform>()) CollectRects(*childRect, out);
}

}  // namespace

RectTransform* RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt;
  // The elements below placed themselves against no rectangle; they keep those places.
  std::vector<std::pair<RectTransform*, Vector2>> below;
  for (const auto& child : object.children())
    if (auto* childRect = child->GetComponent<RectTransform>()) CollectRects(*childRect, below);
  // From here the children's parentRect is no longer empty, so their reference points move. A
  // child anchored at (0, 0) with position (10, 10) now has its reference at (-50, -50), and the
  // loop below moves its local position to (-40, -40).
  auto* added = object.AddComponent<RectTransform>();
  for (const auto& [rt, position] : below) rt->WriteAnchoredPosition(position);
  return added;
}

void RectTransform::Configure(const Params& params) {
  anchorMin_ = params.vector2("anchorMin", anchorMin_);
  anchorMax_ = params.vector2("anchorMax", anchorMax_);
  pivot_ = params.vector2("pivot", pivot_);
  sizeDelta_ = params.vector2("sizeDelta", sizeDelta_);
  // Read after the single values, so it overrides the given anchors and size delta; the pivot
  // stays as given.
  if (params.value("stretch", false)) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
  }
  WriteAnchoredPosition(params.vector2("anchoredPosition", {0, 0}));
  // The offsets come last because their setters start from the anchored position and size delta
  // already in place.
  if (params.contains("offsetMin")) setOffsetMin(params.vector2("offsetMin", offsetMin()));
  if (params.contains("offsetMax")) setOffsetMax(params.vector2("offsetMax", offsetMax()));
}

void RectTransform::WriteCopyFields(nlohmann::json& fields) const {
  auto pair = [](Vector2 v) { return nlohmann::json::array({v.x, v.y}); };
  fields = {{"anchorMin", pair(anchorMin_)}, {"anchorMax", pair(anchorMax_)}, {"pivot", pair(pivot_)},
            {"sizeDelta", pair(sizeDelta_)}, {"anchoredPosition", pair(anchoredPosition())}};
}

Rect RectTransform::parentRect() const {
  const GameObject* parent = gameObject().parent();
  if (!parent) return {};
  const auto* parentRt = parent->GetComponent<RectTransform>();
  return parentRt ? parentRt->rect() : Rect{};
}

// Equal anchors make the span zero, so the size delta is the whole size. With anchors 0 to 1 in a
// parent 200 wide, a size delta of -20 gives 180, and a pivot of 0.5 puts the left edge at -90.
Rect RectTransform::rect() const {
  const Vector2 span = Multiply(parentRect().size(), anchorMax_ - anchorMin_);
  const Vector2 size = span + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's local units that anchored position (0, 0) stands for: the pivot's
// fraction of the way between the two anchors.
Vector2 RectTransform::AnchorReference() const {
  const Rect parent = parentRect();
  const Vector2 anchor = anchorMin_ + Multiply(anchorMax_ - anchorMin_, pivot_);
  return parent.min() + Multiply(parent.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = transform().localPosition();
  return Vector2{p.x, p.y} - AnchorReference();
}

// Keeps z, so depth set on the transform survives a layout change.
void RectTransform::WriteAnchoredPosition(Vector2 p) {
  const Vector2 local = AnchorReference() + p;
  const Vector3 old = transform().localPosition();
  transform().setLocalPosition({local.x, local.y, old.z});
}

void RectTransform::setAnchoredPosition(Vector2 p) { WriteAnchoredPosition(p); }

template <class Change>
void RectTransform::ChangeGeometry(Change change) {
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  // Must be read before the change: afterwards the same local positions would give other anchored
  // positions. The order of writing back is free, as a rectangle's size does not depend on any
  // position.
  CollectRects(*this, kept);
  change();
  for (const auto& [rt, position] : kept) rt->WriteAnchoredPosition(position);
}

void RectTransform::setAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  ChangeGeometry([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  ChangeGeometry([&] { anchorMax_ = v; });
}

void RectTransform::setPivot(Vector2 v) {
  if (v == pivot_) return;
  ChangeGeometry([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  ChangeGeometry([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Multiply(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Multiply(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves the lower-left corner and leaves the upper-right one. With size 100, pivot 0.5 and
// position 0, the offsets are -50 and 50; setting the minimum to -30 gives a change of 20, size 80
// and position 10, so the maximum is still 50.
void RectTransform::setOffsetMin(Vector2 v) {
  const Vector2 change = v - offsetMin();
  const Vector2 position = anchoredPosition() + Multiply(change, Vector2{1 - pivot_.x, 1 - pivot_.y});
  setSizeDelta(sizeDelta_ - change);
  WriteAnchoredPosition(position);
}

void RectTransform::setOffsetMax(Vector2 v) {
  const Vector2 change = v - offsetMax();
  // Mirrors setOffsetMin: the lower-left corner stays, so the pivot moves by its own fraction of
  // the change.
  const Vector2 position = anchoredPosition() + Multiply(change, pivot_);
  setSizeDelta(sizeDelta_ + change);
  WriteAnchoredPosition(position);
}

void RectTransform::Stretch() {
  ChangeGeometry([&] {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
  });
  // ChangeGeometry has put the old anchored position back, so it is cleared only now.
  WriteAnchoredPosition({0, 0});
}

// Solves rect() for the size delta: for size 150 in a parent 200 wide with anchors 0.25 and 0.75,
// the span is 100 and the delta 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parent = parentRect().size();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal)
    delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  setSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromTopLeft(Vector2 inset, Vector2 size) {
  ChangeGeometry([&] {
    anchorMin_ = anchorMax_ = {0, 1};
    sizeDelta_ = size;
  });
  // Local y points up, so going down from the top edge is negative. Inset (10, 20), size (100, 40)
  // and pivot 0.5 give (60, -40).
  WriteAnchoredPosition({inset.x + size.x * pivot_.x, -(inset.y + size.y * (1 - pivot_.y))});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

// Meets the view ray through the screen point with the element's plane, then takes the hit into
// local space. The two early returns keep the inverse scale and the division by `facing` away from
// zero; on false `local` is not written.
bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
  const Vector3 scale = transform().lossyScale();
  if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
  const Vector3 origin = InterfaceCamera::RayOrigin(screen);
  const Vector3 direction = InterfaceCamera::kViewDirection;
  const Vector3 normal = transform().rotation() * Vector3{0, 0, 1};
  const float facing = Vector3::Dot(normal, direction);
  if (std::abs(facing) < 1e-6f) return false;
  const float distance = Vector3::Dot(transform().position() - origin, normal) / facing;
  const Vector3 hit = transform().InverseTransformPoint(origin + direction * distance);
  local = {hit.x, hit.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace engine
