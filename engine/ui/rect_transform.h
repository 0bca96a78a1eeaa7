#pragma once
// The rectangle of an interface element inside its parent's rectangle: anchors (where in
// the parent the element hangs, as fractions of the parent's size), a pivot (the point of
// the element that its position names, as fractions of its own size), the anchored
// position (pivot relative to the anchors) and the size delta (size beyond the anchors'
// span). The object's transform keeps the position; these values are read and written
// through it, so moving the transform moves the rectangle. When a rectangle changes size
// its children keep their anchored positions, as stretched and corner-anchored layouts
// expect.
#include <array>
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/rect.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's rectangle, added (centred, 100 × 100) when it has none.
  static RectTransform* Of(GameObject& object);

  // "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition", "offsetMin",
  // "offsetMax" as [x, y]; "stretch": true spans the whole parent. The anchored position
  // (0, 0 when not given) replaces the x and y of the object's "position".
  void Configure(const Params& params) override;
  // A copy is anchored and sized as this rectangle stands.
  void WriteCopyFields(nlohmann::json& fields) const override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vector2 v);
  void setAnchorMax(Vector2 v);
  void setPivot(Vector2 v);
  void setSizeDelta(Vector2 v);

  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 p);
  // Corners relative to the anchors: min = lower left, max = upper right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void setOffsetMin(Vector2 v);
  void setOffsetMax(Vector2 v);

  // Anchors 0 to 1 on both axes, zero offsets: the element covers its parent.
  void Stretch();
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Hangs the element from the parent's upper-left corner: `inset` from the left and top
  // edges, of the given size (what layout groups do to their children).
  void SetInsetAndSizeFromTopLeft(Vector2 inset, Vector2 size);

  // In local units, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // The parent's rectangle in the parent's local units; empty when the parent has none.
  Rect parentRect() const;

  // World corners: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // A screen point (pixels, origin lower left) in local units, through the interface
  // camera. False when the element is seen edge-on or flattened to nothing.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screen) const;

 private:
  Vector2 AnchorReference() const;
  void WriteAnchoredPosition(Vector2 p);
  // Applies a change of anchors, pivot or size while this element and every element
  // below it keep their anchored positions.
  template <class Change>
  void ChangeGeometry(Change change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
