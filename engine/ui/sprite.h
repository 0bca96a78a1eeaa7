#pragma once
// A sprite as the interface shows it: a name, a native size and, until real art exists,
// a placeholder look derived from the name (a shape and a colour that stay the same
// from run to run). A sprite with an image file is drawn from that file instead.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math.h"

namespace engine {

class Texture2D;

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Diamond, Triangle, Hexagon, Star };

struct Sprite {
  std::string name;    // in its atlas; a loose sprite's resource path
  std::string atlas;  // the atlas resource it came from; empty for a loose sprite
  Vector2 size{100, 100};
  Color color;
  SpriteShape shape = SpriteShape::Rectangle;
  std::string file;      // image under the resource root ("UI/Art/btn.png"); empty: draw the shape
  bool missing = false;  // asked for but not there: drawn as a placeholder all the same
  // Pixels made at run time (a video frame); when set, drawn from them, whole.
  std::shared_ptr<const Texture2D> texture;
  // Nine-slicing: pixels kept unstretched at the left, bottom, right and top edges; all
  // zero for a sprite that is not sliced.
  Vector4 border;
  // In the world: how many of the sprite's pixels make one world unit, and the point of
  // the sprite (fractions of its size from the lower left) that stands at its object.
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};

  bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

  // The placeholder look of a name.
  static Sprite Placeholder(std::string name, Vector2 size = {100, 100});
  // An atlas entry or a sprite descriptor: "name", "size": [w, h], optional "shape",
  // "color", "file", "border": [l, b, r, t], "pixelsPerUnit" and "pivot": [x, y]. Fields
  // left out keep the placeholder look of the name.
  static Sprite FromJson(const nlohmann::json& entry, std::string fallbackName);
};

const char* SpriteShapeName(SpriteShape shape);

}  // namespace engine
