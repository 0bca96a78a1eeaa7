#pragma once
// Layout groups place the active children of their object: in a row, in a column or in
// a grid, inside padding, with spacing between them and the block aligned in the
// rectangle. A row or column can also size its children on either axis, from what each
// asks (layout_element.h). Children hang from the group's upper-left corner afterwards;
// one with "ignoreLayout" is left where it is. Groups are applied when the canvases
// update (Canvas::ForceUpdateCanvases), children first.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  // "padding": [left, right, top, bottom]; "childAlignment": "UpperLeft" ...
  void Configure(const Params& params) override;

  Padding padding() const { return padding_; }
  TextAnchor childAlignment() const { return alignment_; }

  // The size the children need, padding included.
  virtual Vector2 PreferredSize() const = 0;
  virtual void Arrange() = 0;

 protected:
  // The children laid out: active, not being destroyed, with a rectangle.
  std::vector<RectTransform*> Children() const;
  RectTransform& Self() const;

 private:
  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children. On an axis it does not control
// a child keeps its own size. Along the line, controlled children get their preferred
// sizes when there is room (squeezed from preferred toward minimum when there is not),
// and the room left over goes to them by flexible weight; across it, a controlled child
// gets its preferred size, or the whole width of the line when it is flexible. Forcing a
// controlled axis to expand counts every child as flexible (weight at least 1) there.
class LineLayoutGroup : public LayoutGroup {
 public:
  explicit LineLayoutGroup(bool horizontal) : horizontal_(horizontal) {}
  // "spacing": number; "childControlWidth", "childControlHeight",
  // "childForceExpandWidth", "childForceExpandHeight": bool; plus the group's parameters.
  void Configure(const Params& params) override;

  float spacing() const { return spacing_; }
  struct Control {
    bool width = false, height = false;
  };

  Vector2 PreferredSize() const override;
  void Arrange() override;

 private:
  // The size a child counts with on an axis before any room is shared out.
  float Natural(RectTransform& child, bool horizontal) const;

  bool horizontal_;
  float spacing_ = 0;
  Control control_, expand_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(false) {}
};

}  // namespace engine
