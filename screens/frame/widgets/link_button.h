#pragma once
// Underlines the link text of its child "Text" with a row of underscores as wide as the
// text: a copy of the text named "Underline", stretched over it.
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Text;
}

class LinkButton : public engine::Component {
 public:
  engine::Handle<engine::Text> linkText;

  void Awake() override;
  void Start() override;

  void CreateLink(engine::Text* text);
  // How many underscores underline a text `width` wide: the nearest whole number of
  // underscore widths, halves to the even one, and at least one.
  static int UnderscoreCount(float width, float underscoreWidth);
};
