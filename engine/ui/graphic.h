#pragma once
// Base of the visible interface elements: a colour, an optional material, whether
// pointer hits stop on it, and a revision that rises with every visible change so that a
// renderer can keep what it drew until the element changes.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
 public:
  // "color": [r, g, b, a] or "#RRGGBBAA"; "raycastTarget": bool; "material": a material
  // description (Material::FromJson).
  void Configure(const Params& params) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Color color() const { return color_; }
  void setColor(Color color);
  bool raycastTarget() const { return raycastTarget_; }
  // None draws the element as it is. The material's values may change at any time; the
  // element is drawn with what they are then.
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material);
  // Whether a pointer hit at this screen point lands on the element, as far as its look
  // tells: not in the hole its material cuts. A raycast filter on the element's own object
  // decides instead (the event system asks it), so its rule is the only one.
  bool HitsAt(Vector2 screen) const;

  RectTransform& rectTransform() const;
  Canvas* canvas() const;

  unsigned revision() const { return revision_; }
  // The look changed (colour, sprite, text): redraw.
  void SetVerticesDirty() { ++revision_; }
  // The size the element asks for changed (text, font): lay out again, then redraw.
  void SetLayoutDirty() { ++revision_; }

 protected:
  // Sets a field of the look; a change is redrawn.
  template <class T>
  void Restyle(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetVerticesDirty();
  }

 private:
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  unsigned revision_ = 0;
};

}  // namespace engine
