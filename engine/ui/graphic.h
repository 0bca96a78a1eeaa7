#pragma once
// Base of the visible interface elements: a colour, whether pointer hits stop on it, and
// a revision that rises with every visible change so that a renderer can keep what it
// drew until the element changes.
#include <nlohmann/json_fwd.hpp>
#include <utility>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  // "color": [r, g, b, a] or "#RRGGBBAA"; "raycastTarget": bool.
  void Configure(const Params& params) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Color color() const { return color_; }
  void setColor(Color color);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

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
  bool raycastTarget_ = true;
  unsigned revision_ = 0;
};

}  // namespace engine
