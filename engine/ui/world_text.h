#pragma once
// A text label standing in the scene (a room's count on the map, a tile's number), drawn
// by the scene camera at its object's position, facing the camera.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/text.h"

namespace engine {

class WorldText : public Component {
 public:
  // "text", "font", "fontSize", "characterSize" (world units per font pixel), "anchor"
  // ("MiddleCenter" ...: which point of the text stands at the position), "color",
  // "sortingOrder" (among the world's drawings, a higher order is drawn over a lower one).
  void Configure(const Params& params) override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  const std::string& font() const { return font_; }
  int fontSize() const { return fontSize_; }
  float characterSize() const { return characterSize_; }
  TextAnchor anchor() const { return anchor_; }
  int sortingOrder() const { return sortingOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_, font_;
  Color color_ = Color::White();
  int fontSize_ = 32;
  float characterSize_ = 0.01f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  int sortingOrder_ = 0;
};

}  // namespace engine
