#pragma once
// A text element: content, font, size, alignment in its rectangle and line wrapping.
// Subclasses (a localised text) may change how the content is read and take the enable
// and disable hooks, calling these first.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  // "text", "font", "fontSize", "alignment" ("MiddleCenter", ...), "wrap": bool, plus
  // the graphic's parameters.
  void Configure(const Params& params) override;

  virtual const std::string& text();
  // An empty value clears the text; a different one replaces it; an equal one is no change.
  virtual void setText(std::string value);

  const std::string& font() const { return font_; }
  void setFont(std::string font);
  int fontSize() const { return fontSize_; }
  TextAnchor alignment() const { return alignment_; }
  // Long lines break at the rectangle's width (the renderer breaks them); otherwise they
  // run past it.
  bool wrap() const { return wrap_; }

  // The width the text needs without wrapping: its widest line.
  float preferredWidth();

 protected:
  std::string text_;

 private:
  std::string font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
};

TextAnchor ReadTextAnchor(const Params& params, std::string_view key, TextAnchor fallback);
// 0, 0.5 or 1 from the left and from the top.
Vector2 TextAnchorFraction(TextAnchor anchor);

}  // namespace engine
